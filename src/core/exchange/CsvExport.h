#pragma once

#include <QString>

// Writes the destinations or the senders of the address file to a CSV file for
// other programs: CP932, CR LF, a header line, every value in double quotes and
// followed by a comma (so each line ends with one), a double quote inside a
// value doubled.
class CsvExport
{
public:
    enum class Table
    {
        Destinations,
        Senders
    };

    struct Result
    {
        bool written = false;
        QString error;    // why the file could not be written
        int replaced = 0; // characters CP932 cannot hold, written as "?"
    };

    // The file is written whole or not at all. A failing query raises
    // SQLiteException and leaves the file as it was.
    static Result write(Table table, const QString &addressDbPath, const QString &csvPath);

    // One line of values, without its line end.
    static QString line(const QStringList &values);
};
