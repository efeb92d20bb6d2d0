#pragma once

#include <QStringList>

#include <optional>

// The file "singledata.txt" of the work folder: the current waybill, one line
// per datum, in the program's text-file encoding.
namespace SingleDataFile {

// The lines as stored; nothing when the file is missing or unreadable.
std::optional<QStringList> read(const QString &path);
// Writes the lines whole or not at all; false when the file could not be written.
bool write(const QString &path, const QStringList &lines);

} // namespace SingleDataFile
