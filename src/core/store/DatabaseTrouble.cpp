/*
 * Turns a StoreException into the text shown to the user. fileTitle names the file from its path,
 * and the two-argument message builds one sentence for each error kind, then appends the path and
 * the detail. The one-argument form passes the exception's own message as the detail, and report
 * shows the result through Dialogs.
 */
#include "store/DatabaseTrouble.h"

#include "app/Dialogs.h"

#include <QFileInfo>

QString DatabaseTrouble::fileTitle(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Matched on the file name alone and case-sensitively, so the folder does not matter; any
    // other name gets a generic title.
    if (name == u"addressXe2.db3")
        return QStringLiteral("住所録のファイル");
    if (name == u"membersXe2.db3")
        return QStringLiteral("送付履歴のファイル");
    if (name == u"zipcode.db3")
        return QStringLiteral("郵便番号のファイル");
    return QStringLiteral("データベースファイル");
}

QString DatabaseTrouble::message(const StoreException &error, const QString &detail)
{
    const QString &path = error.file();
    const QString title = fileTitle(path);
    QString text;
    switch (error.kind()) {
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
    case Kind::Corrupt:
        text = QStringLiteral("%1が壊れています。\r\n"
                              "「データのリストア」でバックアップから戻してください。")
                   .arg(title);
        break;
    case Kind::Other:
        text = error.engineCode().isEmpty()
                   ? QStringLiteral("%1が処理を受け付けませんでした。").arg(title)
                   : QStringLiteral("%1が処理を受け付けませんでした（%2 エラー %3）。")
                         .arg(title, error.engine(), error.engineCode());
        break;
    }
    // Lines are joined with CRLF; the path follows the sentence, and the detail comes after a
    // blank line.
    if (!path.isEmpty())
        text += QStringLiteral("\r\n") + path;
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n\r\n") + detail;
    return text;
}

QString DatabaseTrouble::message(const StoreException &error)
{
    // A fault the database layer found itself, not one a file reported.
    if (error.kind() == Kind::Other && error.engineCode().isEmpty())
        return error.message();
    return message(error, error.message());
}

void DatabaseTrouble::report(Dialogs &dialogs, const StoreException &error)
{
    // Kind::Other is shown as the fixed text "ERROR" rather than the built message.
    if (error.kind() == Kind::Other)
        dialogs.plainMessage(QStringLiteral("ERROR"));
    else
        dialogs.plainMessage(message(error));
}
