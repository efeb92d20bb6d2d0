#pragma once

#include <QString>

// Puts the database files of a backup folder in place of the live ones. Both
// files are checked first (present, SQLite databases of this program that read
// through), then copied beside the live files and checked again, and only then
// swapped in; a failure at any step leaves the live files as they were. No
// connection may be open on the live files meanwhile: the program opens them
// only for the span of one statement.
namespace DatabaseRestore {

// Empty when the folder holds a usable backup, otherwise the message for the user.
QString problem(const QString &backupFolder);

// Empty on success, otherwise the message for the user.
QString restore(const QString &databaseFolder, const QString &backupFolder);

} // namespace DatabaseRestore
