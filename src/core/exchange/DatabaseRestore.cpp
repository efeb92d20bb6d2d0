#include "exchange/DatabaseRestore.h"

#include "exchange/BackupFiles.h"
#include "exchange/SQLiteFileCopy.h"

#include <QFile>
#include <QList>

namespace {

// What SQLite may keep beside a database file; moved with it so a journal of
// the old data can never be played onto the restored file.
const QString Companions[] = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                              QStringLiteral("-shm")};

const QString Incoming = QStringLiteral(".restore");
const QString Outgoing = QStringLiteral(".before");

struct Move
{
    QString from;
    QString to;
};

// Renames one after the other, undoing every rename done when one fails.
class Renames
{
public:
    bool move(const QString &from, const QString &to)
    {
        if (!QFile::rename(from, to))
            return false;
        mDone.append({from, to});
        return true;
    }
    void undo()
    {
        while (!mDone.isEmpty()) {
            const Move last = mDone.takeLast();
            QFile::rename(last.to, last.from);
        }
    }

private:
    QList<Move> mDone;
};

QString brokenMessage(const QString &path, const QString &problem)
{
    return QStringLiteral("バックアップファイルを使えません。\r\n%1\r\n%2").arg(path, problem);
}

QString copyBeside(const QString &backupFolder, const QString &databaseFolder,
                   const BackupFile &file)
{
    const QString source = backupFolder + u'/' + file.name;
    const QString copy = databaseFolder + u'/' + file.name + Incoming;
    QFile::remove(copy);
    if (!QFile::copy(source, copy) || QFile(copy).size() != QFile(source).size())
        return QStringLiteral("%1 をコピーできませんでした。").arg(copy);
    if (const QString problem = SQLiteFileCopy::problem(copy, file.tables); !problem.isEmpty())
        return brokenMessage(copy, problem);
    return {};
}

bool swapIn(const QString &databaseFolder)
{
    Renames renames;
    for (const BackupFile &file : BackupFile::all()) {
        const QString live = databaseFolder + u'/' + file.name;
        for (const QString &companion : Companions) {
            if (QFile::exists(live + companion) &&
                !renames.move(live + companion, live + Outgoing + companion)) {
                renames.undo();
                return false;
            }
        }
    }
    for (const BackupFile &file : BackupFile::all()) {
        const QString live = databaseFolder + u'/' + file.name;
        if (!renames.move(live + Incoming, live)) {
            renames.undo();
            return false;
        }
    }
    for (const BackupFile &file : BackupFile::all()) {
        for (const QString &companion : Companions)
            QFile::remove(databaseFolder + u'/' + file.name + Outgoing + companion);
    }
    return true;
}

} // namespace

namespace DatabaseRestore {

QString problem(const QString &backupFolder)
{
    for (const BackupFile &file : BackupFile::all()) {
        const QString path = backupFolder + u'/' + file.name;
        if (!QFile::exists(path))
            return QStringLiteral("データベースファイルが見つかりません。\r\n") + path;
    }
    for (const BackupFile &file : BackupFile::all()) {
        const QString path = backupFolder + u'/' + file.name;
        if (const QString problem = SQLiteFileCopy::problem(path, file.tables); !problem.isEmpty())
            return brokenMessage(path, problem);
    }
    return {};
}

QString restore(const QString &databaseFolder, const QString &backupFolder)
{
    if (const QString found = problem(backupFolder); !found.isEmpty())
        return found;
    QString error;
    for (const BackupFile &file : BackupFile::all()) {
        error = copyBeside(backupFolder, databaseFolder, file);
        if (!error.isEmpty())
            break;
    }
    if (error.isEmpty() && !swapIn(databaseFolder))
        error =
            QStringLiteral("データベースファイルを置き換えられませんでした。\r\n") + databaseFolder;
    for (const BackupFile &file : BackupFile::all())
        QFile::remove(databaseFolder + u'/' + file.name + Incoming);
    return error.isEmpty() ? QString() : QStringLiteral("リストアできませんでした。\r\n") + error;
}

} // namespace DatabaseRestore
