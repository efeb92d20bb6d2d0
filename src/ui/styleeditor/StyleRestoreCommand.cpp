/*
 * Restores the shipped form layouts on request. execute asks for OK or Cancel, then restores
 * through ShippedStyles into the session's folders and, when the session has a style name, reopens
 * that style from the style folder. After that it calls the show callback and confirms.
 */
#include "styleeditor/StyleRestoreCommand.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "style/ShippedStyles.h"
#include "style/StyleDocument.h"

StyleRestoreCommand::StyleRestoreCommand(Session &session, StyleDocument &style,
                                         std::function<void()> show)
    : mSession(session)
    , mStyle(style)
    , mShow(std::move(show))
{}

void StyleRestoreCommand::execute()
{
    // Every adjusted position of every form is replaced, so the user says so first.
    if (!mSession.dialogs().confirmOkCancel(
            QStringLiteral("確認"),
            QStringLiteral("スタイルデータを復旧すると、調整した印刷位置はすべて元に戻ります。"
                           "よろしいですか？")))
        return;
    ShippedStyles::restore(mSession.folders());
    const QString &name = mSession.styleName;
    // If the named style cannot be opened, execute stops before the callback and the confirmation.
    // With an empty name it skips the reopen but still shows and confirms.
    if (!name.isEmpty() && !mStyle.open(mSession.folders().styleFolder() + u'/' + name))
        return;
    mShow();
    mSession.dialogs().messageBox(QStringLiteral("確認"),
                                  QStringLiteral("スタイルデータを復旧しました。"));
}
