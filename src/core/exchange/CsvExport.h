#pragma once

#include "store/StoreLocation.h"

#include <QString>

// Writes the destinations or the senders of the address file to a CSV file for
// other programs: CP932, CR LF, a header line, every value in double quotes and
// followed by a comma (so each line ends with one), a double quote inside a
// value doubled. A file with a character CP932 cannot hold is written whole as
// UTF-8 with a byte-order mark instead, so nothing is lost; the CSV editor
// reads both. A value that a spreadsheet would take for a formula (one that
// begins with "=", "+", "-" or "@") is written after an apostrophe, which the
// import removes again.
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
        QString error;     // why the file could not be written
        bool utf8 = false; // written as UTF-8 since CP932 could not hold the text
    };

    // The file is written whole or not at all. A failing query raises
    // StoreException and leaves the file as it was.
    static Result write(Table table, const StoreLocation &address, const QString &csvPath);

    // One line of values, without its line end.
    static QString line(const QStringList &values);
    // The value as a spreadsheet shows it as text: "'=1+2" for "=1+2".
    static QString spreadsheetSafe(const QString &value);
};
