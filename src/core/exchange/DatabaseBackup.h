#pragma once

#include <QString>

// Copies the live database files into a backup folder under their own names.
// A folder that already holds either file is refused before anything is
// copied, so one backup never overwrites another.
namespace DatabaseBackup {

// Empty on success, otherwise the message for the user. A failure leaves no
// file of this backup behind.
QString backup(const QString &databaseFolder, const QString &backupFolder);

} // namespace DatabaseBackup
