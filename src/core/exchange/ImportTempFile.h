#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The file through which the CSV editor hands its rows to the import: one line
// per row, every value followed by a comma, no quoting (so no value may hold a
// comma or a line break), CP932 with CR LF, or UTF-8 with a byte-order mark
// when a value is beyond CP932.
namespace ImportTempFile {

QString fileName(); // "csvImport.tmp", in the work folder's conf folder

QString line(const QStringList &fields);
// Written whole or not at all; false when it could not be written.
bool write(const QString &path, const QList<QStringList> &rows);

} // namespace ImportTempFile
