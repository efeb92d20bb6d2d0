#include "store/DatabaseTrouble.h"

#include "app/Dialogs.h"
#include "store/SQLiteException.h"

#include <QFileInfo>

#include <sqlite3.h>

DatabaseTrouble::Kind DatabaseTrouble::kind(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::Busy;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return Kind::ReadOnly;
    case SQLITE_CANTOPEN:
        return Kind::Unopenable;
    case SQLITE_FULL:
        return Kind::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Damaged;
    default:
        return Kind::Other;
    }
}

QString DatabaseTrouble::fileTitle(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name == u"addressXe2.db3")
        return QStringLiteral("住所録のファイル");
    if (name == u"membersXe2.db3")
        return QStringLiteral("送付履歴のファイル");
    if (name == u"zipcode.db3")
        return QStringLiteral("郵便番号のファイル");
    return QStringLiteral("データベースファイル");
}

QString DatabaseTrouble::message(int sqliteCode, const QString &path, const QString &detail)
{
    const QString title = fileTitle(path);
    QString text;
    switch (kind(sqliteCode)) {
    case Kind::Busy:
        text = QStringLiteral("%1を他のプログラムが使用しています。\r\n"
                              "そのプログラムを閉じてから、もう一度お試しください。")
                   .arg(title);
        break;
    case Kind::ReadOnly:
        text = QStringLiteral("%1に書き込めません（読み取り専用か、書き込みの権限がありません）。")
                   .arg(title);
        break;
    case Kind::Unopenable:
        text = QStringLiteral("%1を開けません。\r\n"
                              "フォルダがあり、読み書きできるか確かめてください。")
                   .arg(title);
        break;
    case Kind::Full:
        text = QStringLiteral("ディスクがいっぱいです。%1に書き込めません。\r\n"
                              "空きを作ってから、もう一度お試しください。")
                   .arg(title);
        break;
    case Kind::Damaged:
        text = QStringLiteral("%1が壊れています。\r\n"
                              "「データのリストア」でバックアップから戻してください。")
                   .arg(title);
        break;
    case Kind::Other:
        text = QStringLiteral("%1が処理を受け付けませんでした（SQLite エラー %2）。")
                   .arg(title)
                   .arg(sqliteCode);
        break;
    }
    if (!path.isEmpty())
        text += QStringLiteral("\r\n") + path;
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n\r\n") + detail;
    return text;
}

QString DatabaseTrouble::message(const SQLiteException &error)
{
    // A fault the database layer found itself, not one a file reported.
    if (error.code() == 0)
        return error.message();
    return message(error.code(), error.file(), error.message());
}

void DatabaseTrouble::report(Dialogs &dialogs, const SQLiteException &error)
{
    if (kind(error.code()) == Kind::Other)
        dialogs.plainMessage(QStringLiteral("ERROR"));
    else
        dialogs.plainMessage(message(error));
}
