#include "exchange/DatabaseBackup.h"

#include "exchange/BackupFiles.h"
#include "exchange/SQLiteFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A new folder for this backup; a second backup in the same minute takes "-2".
QString newFolder(const QString &chosenFolder, const QDateTime &now)
{
    const QString base = chosenFolder + u'/' + DatabaseBackup::FolderPrefix +
                         now.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    QDir dir;
    for (int n = 1; n < 1000; ++n) {
        const QString folder = n == 1 ? base : base + u'-' + QString::number(n);
        if (!QFileInfo::exists(folder) && dir.mkdir(folder))
            return folder;
    }
    return {};
}

} // namespace

namespace DatabaseBackup {

Result backup(const QString &databaseFolder, const QString &chosenFolder, const QDateTime &now)
{
    const QString failed = QStringLiteral("バックアップできませんでした。\r\n");
    if (!QDir().mkpath(chosenFolder))
        return {{}, failed + QStringLiteral("フォルダを作れません。\r\n") + chosenFolder};
    const QString folder = newFolder(chosenFolder, now);
    if (folder.isEmpty())
        return {{}, failed + QStringLiteral("フォルダを作れません。\r\n") + chosenFolder};

    for (const BackupFile &file : BackupFile::all()) {
        const QString target = folder + u'/' + file.name;
        // Copied under a working name and renamed when whole, so a file of the
        // right name is always a complete copy.
        const QString part = target + QStringLiteral(".part");
        QString error = SQLiteFileCopy::onlineCopy(databaseFolder + u'/' + file.name, part);
        if (error.isEmpty() && !QFile::rename(part, target))
            error = QStringLiteral("%1 を保存できませんでした。").arg(target);
        if (!error.isEmpty()) {
            QDir(folder).removeRecursively();
            return {{}, failed + error};
        }
    }
    return {folder, {}};
}

} // namespace DatabaseBackup
