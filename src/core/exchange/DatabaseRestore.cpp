/*
 * Restores a backup in two guarded stages: problem() checks every file that BackupFile::all lists
 * in the backup folder, then restore() takes the database lock in Alone mode and has RestoreSwap
 * copy each file beside the live one, check it again and swap it in. Each stage restarts the
 * progress with one step per file. Any fault or stop before RestoreSwap::run calls recover(), so
 * the live files stay untouched. A swap that run() does not finish is settled by recover(), whose
 * outcome chooses the message.
 */
#include "exchange/DatabaseRestore.h"

#include "app/WorkProgress.h"
#include "exchange/BackupFiles.h"
#include "exchange/DatabaseBackup.h"
#include "exchange/SQLiteFileCopy.h"
#include "store/DatabaseUseLock.h"
#include "store/RestoreSwap.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QStringList fileNames()
{
    QStringList names;
    for (const BackupFile &file : BackupFile::all())
        names.append(file.name);
    return names;
}

// True only when every listed file exists; their contents are not checked here.
bool holdsBackup(const QString &folder)
{
    for (const BackupFile &file : BackupFile::all()) {
        if (!QFile::exists(folder + u'/' + file.name))
            return false;
    }
    return true;
}

const QString Stopped =
    QStringLiteral("リストアを中止しました。データベースファイルは元のままです。");

// A stage of as many steps as there are files.
void startStage(WorkProgress *progress, const QString &task)
{
    if (progress)
        progress->start(task, BackupFile::all().size());
}

// With no progress object this never asks to stop; otherwise a false from advance means the user
// stopped.
bool stopAsked(WorkProgress *progress, qsizetype filesDone)
{
    return progress && !progress->advance(filesDone);
}

QString brokenMessage(const QString &path, const QString &problem)
{
    return QStringLiteral("バックアップファイルを使えません。\r\n%1\r\n%2").arg(path, problem);
}

// Copies the file whole to a new file, synced to the disk before it gets its name.
bool copyFile(const QString &source, const QString &target)
{
    QFile from(source);
    QSaveFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
        return false;
    // Reads in 1 MiB chunks; an empty read before the end or a short write returns false without
    // commit, so the target name is never given a partial file.
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(1 << 20);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
    }
    return to.commit();
}

// The live file's copy beside it, checked again where it lies.
QString copyBeside(const QString &backupFolder, const RestoreSwap &swap, const BackupFile &file)
{
    const QString copy = swap.incoming(file.name);
    if (!copyFile(backupFolder + u'/' + file.name, copy))
        return QStringLiteral("%1 をコピーできませんでした。").arg(copy);
    if (const QString problem = SQLiteFileCopy::problem(copy, file.tables); !problem.isEmpty())
        return brokenMessage(copy, problem);
    return {};
}

} // namespace

namespace DatabaseRestore {

QString backupFolderIn(const QString &chosenFolder)
{
    // The user's own folder wins when it is complete; otherwise the reversed name order puts the
    // latest dated backup first, and a folder missing a file, as a killed backup leaves, is
    // skipped.
    if (holdsBackup(chosenFolder))
        return chosenFolder;
    // The dated names sort by time.
    const QStringList folders = QDir(chosenFolder)
                                    .entryList({DatabaseBackup::FolderPrefix + u'*'}, QDir::Dirs,
                                               QDir::Name | QDir::Reversed);
    for (const QString &folder : folders) {
        const QString path = chosenFolder + u'/' + folder;
        if (holdsBackup(path))
            return path;
    }
    return chosenFolder;
}

QString problem(const QString &backupFolder, WorkProgress *progress)
{
    // Every file's existence is checked before any integrity check, so a missing file is reported
    // before the progress stage starts.
    for (const BackupFile &file : BackupFile::all()) {
        const QString path = backupFolder + u'/' + file.name;
        if (!QFile::exists(path))
            return QStringLiteral("データベースファイルが見つかりません。\r\n") + path;
    }
    startStage(progress, QStringLiteral("バックアップファイルを確認しています…"));
    qsizetype checked = 0;
    for (const BackupFile &file : BackupFile::all()) {
        const QString path = backupFolder + u'/' + file.name;
        if (const QString problem = SQLiteFileCopy::problem(path, file.tables); !problem.isEmpty())
            return brokenMessage(path, problem);
        // The count passed is the total done so far, so after the second file advance(2) is asked.
        if (stopAsked(progress, ++checked))
            return Stopped;
    }
    return {};
}

QString restore(const QString &databaseFolder, const QString &backupFolder,
                std::chrono::milliseconds waitForWork, WorkProgress *progress)
{
    if (const QString found = problem(backupFolder, progress); !found.isEmpty())
        return found;
    const QString failed = QStringLiteral("リストアできませんでした。\r\n");
    // The lock is kept for the rest of the restore, so no print or import can use the files while
    // they are copied and swapped.
    const DatabaseUseLock alone(databaseFolder, DatabaseUseLock::Mode::Alone, waitForWork);
    if (!alone.held())
        return failed + QStringLiteral("印刷か取り込みが実行中です。"
                                       "終わってから、もう一度お試しください。");
    RestoreSwap swap(databaseFolder, fileNames());
    // A swap left unfinished by an earlier run is settled first; only a Failed outcome refuses to
    // go on.
    if (swap.recover() == RestoreSwap::Outcome::Failed)
        return failed + RestoreSwap::outcomeText(RestoreSwap::Outcome::Failed);
    startStage(progress, QStringLiteral("データベースファイルをコピーしています…"));
    qsizetype copied = 0;
    for (const BackupFile &file : BackupFile::all()) {
        if (const QString error = copyBeside(backupFolder, swap, file); !error.isEmpty()) {
            swap.recover(); // throws the copies away
            return failed + error;
        }
        if (stopAsked(progress, ++copied)) {
            swap.recover();
            return Stopped;
        }
    }
    if (swap.run())
        return {};
    // run() did not finish: Finished means recover() completed the swap anyway, Failed that it is
    // left for the next start, and anything else that the files could not be replaced.
    switch (swap.recover()) {
    case RestoreSwap::Outcome::Finished:
        return {};
    case RestoreSwap::Outcome::Failed:
        return failed +
               QStringLiteral("データベースファイルを置き換えきれませんでした。"
                              "次に起動したときに続きを行います。\r\n") +
               databaseFolder;
    default:
        return failed + QStringLiteral("データベースファイルを置き換えられませんでした。\r\n") +
               databaseFolder;
    }
}

} // namespace DatabaseRestore
