#include "exchange/DatabaseBackup.h"

#include "exchange/BackupFiles.h"
#include "exchange/SQLiteFileCopy.h"

#include <QFile>
#include <QStringList>

namespace DatabaseBackup {

QString backup(const QString &databaseFolder, const QString &backupFolder)
{
    for (const BackupFile &file : BackupFile::all()) {
        if (QFile::exists(backupFolder + u'/' + file.name))
            return QStringLiteral("指定されたファイルは既に存在します");
    }

    QStringList written;
    QString error;
    for (const BackupFile &file : BackupFile::all()) {
        const QString target = backupFolder + u'/' + file.name;
        // Copied under a working name and renamed when whole, so a file of the
        // right name is always a complete copy.
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        error = SQLiteFileCopy::onlineCopy(databaseFolder + u'/' + file.name, part);
        if (error.isEmpty() && !QFile::rename(part, target)) {
            QFile::remove(part);
            error = QStringLiteral("%1 を保存できませんでした。").arg(target);
        }
        if (!error.isEmpty())
            break;
        written.append(target);
    }
    if (error.isEmpty())
        return {};
    for (const QString &path : written)
        QFile::remove(path);
    return QStringLiteral("バックアップできませんでした。\r\n") + error;
}

} // namespace DatabaseBackup
