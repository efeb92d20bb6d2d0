#pragma once

#include <QDateTime>
#include <QString>

// Copies the live database files into a new folder named after the time,
// "orvanel-backup-2026-12-13-0930", inside the chosen folder (made when
// missing), so one backup never meets another.
namespace DatabaseBackup {

inline const QString FolderPrefix = QStringLiteral("orvanel-backup-");

struct Result
{
    QString folder; // the backup's own folder, on success
    QString error;  // the message for the user, on failure
};

// A failure leaves nothing of this backup behind; a kill part way leaves an
// incomplete folder that later backups and restores pass by.
Result backup(const QString &databaseFolder, const QString &chosenFolder,
              const QDateTime &now = QDateTime::currentDateTime());

} // namespace DatabaseBackup
