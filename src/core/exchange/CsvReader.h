#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file as the shops' spreadsheets and order systems write it: CP932 or
// UTF-8 (with or without a byte-order mark), separated by commas, tabs or
// semicolons, values quoted with double quotes where they hold the separator,
// a quote (doubled) or a line break.
struct CsvTable
{
    QString encoding; // "UTF-8 (BOM)", "UTF-8" or "Shift_JIS (CP932)"
    QChar delimiter;
    QList<QStringList> rows;
};

namespace CsvReader {

CsvTable read(const QByteArray &bytes);

// The text of the bytes and the name of the encoding found.
QString decode(const QByteArray &bytes, QString *encoding = nullptr);
// The separator that splits the first lines most evenly; a comma when in doubt.
QChar detectDelimiter(QStringView text);
// Records of quoted or plain values. A line break inside quotes belongs to the
// value; CR LF, CR and LF end a record; empty lines are skipped.
QList<QStringList> parse(QStringView text, QChar delimiter);

} // namespace CsvReader
