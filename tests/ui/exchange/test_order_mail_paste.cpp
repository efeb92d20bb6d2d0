/*
 * Tests the order-mail paste commands, which read a mail from the clipboard, fill the data edit
 * dialog and the single waybill file, and compose the form. Each fixture test builds a draymo_xe2
 * window, pastes through a named action, and catches the modal data edit dialog with a zero-delay
 * timer that records its fields and rejects it. Text that is no complete mail must raise exactly
 * one confirmation and leave the session's single data as it was. A stand-alone test walks six
 * editions to check where the cash-on-delivery paste is offered and which form and slot receive
 * its amount.
 */
#include "support/TempDataHome.h"

#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PrintSettingsPage.h"
#include "style/StyleDocument.h"
#include "style/TextItemLine.h"
#include "waybill/DataEditDialog.h"
#include "waybill/SingleDataFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A complete mail has a destination line with name and reading, a postal and address line, a phone
// line and one goods line under its heading, all with CRLF line ends. Cutting it before the goods
// line gives the incomplete case.
const QString Mail = QStringLiteral("[送付先]  山田 太郎 (ヤマダ タロウ) 様\r\n"
                                    "〒100-0001 東京都千代田区千代田1-1\r\n"
                                    "(TEL) 090-1234-5678\r\n"
                                    "[商品]\r\n"
                                    "特選りんご 5kg\r\n");

class OrderMailPasteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWindow = std::make_unique<MainWindow>(QStringLiteral("draymo_xe2"),
                                               QStringLiteral(ORVANEL_DIST_DIR), &mDialogs);
        mWindow->show();
        QApplication::processEvents();
        mDialogs.clearShown();
    }
    // Members are destroyed in reverse order, so mWindow goes before mDialogs and mHome. Closing
    // it here still runs the window's close handling first.
    void TearDown() override { mWindow->close(); }

    DataEditDialog &editor() { return mWindow->dataEditDialog(); }
    QString field(const char *name)
    {
        return editor().findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }
    QString slot(int number) const
    {
        // Looks up a slot through TextItemLine by comparing field 2 with the number as text, and
        // returns field 20. "(no item)" comes back when no line has that slot.
        for (const QString &line : mWindow->session().styleLines.mid(1)) {
            const TextItemLine item(line);
            if (item.field(2) == QString::number(number))
                return item.field(20);
        }
        return QStringLiteral("(no item)");
    }

    // Pastes through the command; the fields the data edit dialog showed, or
    // nothing when it did not open.
    QStringList paste(const char *command)
    {
        QStringList shown;
        // The timer fires only once an event loop runs. If the command opens the modal dialog, the
        // timer runs inside the dialog's own loop and reads the fields while the dialog is open.
        // If it never opens, the timer fires in the processEvents below, finds the dialog hidden
        // and leaves shown empty.
        QTimer::singleShot(0, &editor(), [&] {
            if (!editor().isVisible())
                return;
            // The fields are read in a fixed order that the expected lists follow: name, two
            // postal halves, address, three phone groups and two goods lines.
            for (const char *name : {"x_namae", "x_YUBIN1", "x_YUBIN2", "x_address1", "x_tel1",
                                     "x_tel2", "x_tel3", "z_goods1", "z_goods2"})
                shown.append(field(name));
            // Rejecting ends the modal loop, so the action's trigger returns and paste can hand
            // back the fields.
            editor().reject();
        });
        mWindow->actions().action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
        return shown;
    }

    TempDataHome mHome;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

TEST_F(OrderMailPasteTest, MailFillsTheDialogAndTheWaybillFileAndTheDialogOpens)
{
    // The zip option is set to 1 before the paste, and the expected fields below are those for
    // that setting.
    mWindow->findChild<PrintSettingsPage *>()->setZipOption(1);
    // A paste starts from an empty waybill: a field the mail does not name
    // loses what the dialog held for the previous destination.
    DataEditFields held = editor().fields();
    // The second goods line is filled in beforehand. The empty ninth entry expected below then
    // shows that the paste cleared it.
    held.goods[1] = QStringLiteral("のし付き");
    editor().setFields(held);

    mDialogs.setClipboard(Mail);
    // The name keeps the space that stood before the reading in parentheses. The postal code
    // 100-0001 and the phone 090-1234-5678 are split at their hyphens into the separate fields.
    EXPECT_EQ(paste("ActionRakuten1"),
              (QStringList{"山田 太郎 ", "100", "0001", "千代田区千代田1-1", "090", "1234", "5678",
                           "特選りんご 5kg", ""}));
    EXPECT_TRUE(mDialogs.shown().isEmpty());

    // The paste also writes the single data file. There, position 8 holds the name, 12 the postal
    // code without its hyphen, and 15 the phone number with hyphens.
    const std::optional<QStringList> file =
        SingleDataFile::read(mWindow->session().folders().singleDataFile());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->value(8), QStringLiteral("山田 太郎 "));
    EXPECT_EQ(file->value(12), QStringLiteral("1000001"));
    EXPECT_EQ(file->value(15), QStringLiteral("090-1234-5678"));
    // The waybill was composed from the file: the name is on the form.
    EXPECT_EQ(slot(6), QStringLiteral("山田 太郎 "));
}

TEST_F(OrderMailPasteTest, TextThatIsNoCompleteOrderMailIsRefusedAndChangesNothing)
{
    // The session's single data, joined by newlines, is a snapshot that each refused paste is
    // compared against.
    const QString before = mWindow->session().singleData.join(u'\n');
    // There are three refusals, each with its own confirmation text: text with no mail markers, an
    // empty clipboard, and a mail cut off before its goods line.
    const struct
    {
        QString clipboard;
        QString message;
    } cases[] = {
        {QStringLiteral("氏名 = 山田"), QStringLiteral("楽天の売上メール形式ではありません")},
        {QString(), QStringLiteral("楽天の売上メール形式ではありません")},
        {Mail.left(Mail.indexOf(QStringLiteral("特選"))),
         QStringLiteral("楽天の売上メールの送付先または商品の行が途中で切れています。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        mDialogs.clearShown();
        mDialogs.setClipboard(c.clipboard);
        // An empty result means the data edit dialog never became visible during the paste.
        EXPECT_TRUE(paste("ActionRakuten1").isEmpty()) << "the dialog stays closed";
        ASSERT_EQ(mDialogs.shown().size(), 1);
        EXPECT_EQ(mDialogs.shown().first().heading, QStringLiteral("確認"));
        EXPECT_EQ(mDialogs.shown().first().text, c.message);
        EXPECT_EQ(mWindow->session().singleData.join(u'\n'), before);
    }
}

TEST_F(OrderMailPasteTest, CashOnDeliveryPasteSwitchesPaperAndPrintsTheAmount)
{
    mDialogs.setClipboard(Mail);
    // The queued answer is taken by the input dialog that asks for the amount to collect.
    mDialogs.queueAnswer(QStringLiteral("12,000"));
    EXPECT_FALSE(paste("ActionRakuten2").isEmpty());
    // This paste switches the form to d_draymo.sle, and the amount is expected in slot 35 exactly
    // as typed.
    EXPECT_TRUE(mWindow->style().path().endsWith(QStringLiteral("/d_draymo.sle")));
    EXPECT_EQ(slot(35), QStringLiteral("12,000"));
    ASSERT_FALSE(mDialogs.shown().isEmpty());
    EXPECT_EQ(mDialogs.shown().last().text, QStringLiteral("引換金入力"));

    // Not an order mail: the paper has switched already, but no amount is asked
    // for, which would go onto the previous waybill.
    mDialogs.clearShown();
    // For text that is no mail, only one message dialog may appear. Slot 35 still carries the
    // earlier amount because no input was asked for.
    mDialogs.setClipboard(QStringLiteral("こんにちは"));
    EXPECT_TRUE(paste("ActionRakuten2").isEmpty());
    QStringList kinds;
    for (const ScriptedDialogs::Shown &shown : mDialogs.shown())
        kinds.append(shown.kind);
    EXPECT_EQ(kinds, (QStringList{"message"}));
    EXPECT_EQ(slot(35), QStringLiteral("12,000"));
}

// Editions 30 and 60 print waybills that collect cash on delivery: their edit
// menu offers the cash-on-delivery paste beside the plain one, on Shift+F9, and
// it works there. Edition 60 switches to its paper "代引1" and prints the
// amount in that paper's slot 35; edition 30's one form prints it in slot 41,
// its amount. Both tick the yen mark, which the amount then carries.
TEST(CashOnDeliveryPaste, OfferedAndWorkingWhereWaybillsCollectCash)
{
    // Each case gives whether the paste is offered, the form it switches to and the slot of the
    // amount. Editions that do not offer it skip every later check.
    const struct
    {
        const char *exe;
        bool offered;
        const char *form;
        int amountSlot;
    } cases[] = {
        {"tamsel_xe2", false, nullptr, 0}, {"orbeni_xe2", false, nullptr, 0},
        {"vindra_xe2", true, "vindra.sle", 41}, {"draymo_xe2", false, nullptr, 0},
        {"quenlo_xe2", false, nullptr, 0}, {"ferrowe_xe2", true, "d_draymo.sle", 35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exe);
        TempDataHome home;
        ScriptedDialogs dialogs;
        MainWindow window(QString::fromLatin1(c.exe), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
        window.show();
        QApplication::processEvents();
        QAction *paste = window.actions().action(QStringLiteral("N24"));
        // The paste action must be visible exactly where the case says it is offered.
        EXPECT_EQ(paste->isVisible(), c.offered);
        if (!c.offered)
            continue;
        EXPECT_TRUE(paste->isEnabled());
        const QList<QAction *> menu = window.actions().menu(QStringLiteral("N3"))->actions();
        const qsizetype plain = menu.indexOf(window.actions().action(QStringLiteral("ActionRakuten1")));
        // Its menu position must directly follow the plain paste action.
        EXPECT_EQ(menu.indexOf(paste), plain + 1) << "beside the plain paste";
        EXPECT_EQ(paste->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
        // Every QAction child of the window is scanned, so any clash with the Shift+F9 shortcut
        // fails and names the other action.
        for (const QAction *other : window.findChildren<QAction *>()) {
            if (other != paste)
                EXPECT_NE(other->shortcut(), paste->shortcut()) << other->objectName().toStdString();
        }

        dialogs.clearShown();
        dialogs.setClipboard(Mail);
        dialogs.queueAnswer(QStringLiteral("12,000"));
        bool edited = false;
        DataEditDialog &editor = window.dataEditDialog();
        // The timer records whether the data edit dialog was showing when the modal loop ran, then
        // rejects it so trigger returns.
        QTimer::singleShot(0, &editor, [&] {
            edited = editor.isVisible();
            editor.reject();
        });
        paste->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(edited) << "the data edit dialog opens to check the pasted waybill";
        // This line is reached only for offered editions, whose form is never null.
        EXPECT_TRUE(window.style().path().endsWith(u'/' + QString::fromUtf8(c.form)))
            << window.style().path().toStdString();
        const QStringList &style = window.session().styleLines;
        // Same lookup as the fixture's slot helper: field 2 against the number, field 20 returned.
        const auto slot = [&style](int number) {
            for (const QString &line : style.mid(1)) {
                const TextItemLine item(line);
                if (item.field(2) == QString::number(number))
                    return item.field(20);
            }
            return QStringLiteral("(no item)");
        };
        EXPECT_EQ(slot(6), QStringLiteral("山田 太郎 "));
        // In the literal, "\\12,000" is one backslash followed by the amount.
        EXPECT_EQ(slot(c.amountSlot), QStringLiteral("\\12,000"));
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().kind, QStringLiteral("input"));
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("引換金入力"));
        // Only the slot-35 case checks the paper radio group. It must hold four choices, with the
        // second one both named as expected and checked after the switch.
        if (c.amountSlot == 35) {
            const QList<QAbstractButton *> papers =
                window.findChild<QWidget *>(QStringLiteral("RadioGroup2"))
                    ->findChildren<QAbstractButton *>();
            ASSERT_EQ(papers.size(), 4);
            EXPECT_EQ(papers[1]->text(), QStringLiteral("代引1"));
            EXPECT_TRUE(papers[1]->isChecked()) << "the paper choice shows the paper opened";
        }
        // Each window is closed before the iteration's locals, its dialogs and data home, go out
        // of scope.
        window.close();
    }
}

} // namespace
