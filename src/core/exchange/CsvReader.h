#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file as the shops' spreadsheets and order systems write it: CP932,
// UTF-8 (with or without a byte-order mark) or UTF-16 with a byte-order mark,
// separated by commas, tabs or
// semicolons, values quoted with double quotes where they hold the separator,
// a quote (doubled) or a line break.
//
// A file that is not valid in the encoding it is read as is refused with the
// line and byte where it breaks, never read as another encoding: a UTF-8 file
// with one damaged character stays a UTF-8 file with a fault.
struct CsvTable
{
    // "UTF-8 (BOM)", "UTF-8", "UTF-16 (BOM)" or "Shift_JIS (CP932)"
    QString encoding;
    QChar delimiter;
    QList<QStringList> rows;
    // Why the file cannot be read, naming the line and byte; empty when it was read.
    QString error;
};

namespace CsvReader {

CsvTable read(const QByteArray &bytes);

// The text of the bytes and the name of the encoding found; a fault is told in error.
QString decode(const QByteArray &bytes, QString *encoding = nullptr, QString *error = nullptr);
// The separator that splits the first lines most evenly; a comma when in doubt.
QChar detectDelimiter(QStringView text);
// Records of quoted or plain values. A line break inside quotes belongs to the
// value; CR LF, CR and LF end a record; empty lines are skipped.
QList<QStringList> parse(QStringView text, QChar delimiter);

} // namespace CsvReader
