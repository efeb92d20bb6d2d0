#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// "用紙設定" chooses the printer and paper and prints nothing: its dialog is
// titled so, and its accept button does not read "印刷".
TEST(PrinterChoice, TheDialogIsTitledAndAnsweredAsASetUp)
{
    QtDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    QString title;
    QStringList accepting;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accepting.append(button->text());
        }
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.printerChoice(printer));
    EXPECT_EQ(title, QStringLiteral("用紙設定"));
    EXPECT_EQ(accepting, QStringList{QStringLiteral("OK")});
}

} // namespace
