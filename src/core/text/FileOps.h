#pragma once

#include <QString>

// File-system counterparts of the shell operations the program uses. Like the
// shell's, they report nothing: a failure shows where a later step needs the file.
namespace FileOps {

// Copies the files (not folders) matching the wildcard in the last path part,
// for example "/opt/app/style/*", into destFolder, overwriting files of the
// same name. destFolder is created when missing, one level only.
void copyFiles(const QString &sourceWildcard, const QString &destFolder);
// Deletes every file in folder that matches mask ("*.tmp").
void deleteFiles(const QString &folder, const QString &mask);
// The shell folder with the given number, without trailing separator. Only 35,
// the common application-data folder, is known; it is the XDG data home here.
QString specialFolder(int csidl);

} // namespace FileOps
