#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A short question under a long title: every box is wide enough for its title
// bar to show the whole caption, the title in bold with room for the bar's
// icon and three buttons (24 pixels each) beside it, so no window manager
// shortens it to "郵便払込… ソフト".
TEST(DialogCaptions, EveryBoxShowsItsWholeCaption)
{
    const QString title = QStringLiteral("郵便払込票印刷ソフト・ご依頼人と通信欄の確認");
    QApplication::setApplicationDisplayName(title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * 24;

    QtDialogs dialogs;
    const std::pair<const char *, std::function<void()>> boxes[] = {
        {"message", [&] { dialogs.messageBox(QStringLiteral("確認"), QStringLiteral("はい")); }},
        {"plain", [&] { dialogs.plainMessage(QStringLiteral("済")); }},
        {"ok/cancel", [&] { dialogs.confirmOkCancel(QStringLiteral("確認"), QStringLiteral("?")); }},
        {"yes/no", [&] { dialogs.confirmYesNo(QStringLiteral("確認"), QStringLiteral("?")); }},
        {"input", [&] { dialogs.inputText(title, QStringLiteral("引換金入力"), QString()); }},
        {"inputs",
         [&] {
             dialogs.inputTexts(title, QStringLiteral("?"), {QStringLiteral("a")}, {QString()});
         }},
    };
    for (const auto &[kind, open] : boxes) {
        SCOPED_TRACE(kind);
        QString caption;
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            width = box->width();
            qobject_cast<QDialog *>(box)->reject();
        });
        open();
        EXPECT_EQ(caption, title);
        EXPECT_GE(width, needed);
    }
}

} // namespace
