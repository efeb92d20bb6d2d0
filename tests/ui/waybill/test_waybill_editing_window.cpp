// The data edit dialog, the fixed-item phrases and the paper variants as the
// main window offers them, on the shipped forms.

#include "support/PrintedPdf.h"
#include "support/TempDataHome.h"
#include "support/ViewInput.h"

#include "addressbook/PhraseListDialog.h"
#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PrintSettingsPage.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewSurface.h"
#include "render/PrinterSettingsFile.h"
#include "store/DbAccess.h"
#include "style/StyleDocument.h"
#include "style/TextItemLine.h"
#include "text/TextFile.h"
#include "waybill/DataEditDialog.h"
#include "waybill/SingleDataLine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace L = SingleDataLine;

// The executable base name passed to MainWindow, and the edition number that the test cases pair
// with it.
struct EditionCase
{
    const char *exe;
    int edition;
};

// Labels each case in gtest output by its executable name.
void PrintTo(const EditionCase &c, std::ostream *out)
{
    *out << c.exe;
}

// Skips the first style line and parses the rest as text items. It returns field 20 of the first
// item whose field 2 equals the slot number. The "(no item)" marker keeps a missing item from
// matching an expected empty text. For example, with code 530-0001 saved, slot(1) returns 530.
QString slotText(const QStringList &style, int slot)
{
    for (const QString &line : style.mid(1)) {
        const TextItemLine item(line);
        if (item.field(2) == QString::number(slot))
            return item.field(20);
    }
    return QStringLiteral("(no item)");
}

class WaybillWindow : public ::testing::TestWithParam<EditionCase>
{
protected:
    // Each parameter starts its own window on that executable.
    void SetUp() override { start(QString::fromLatin1(GetParam().exe)); }
    void TearDown() override
    {
        // mWindow can be null, which is why this check is here.
        if (mWindow)
            mWindow->close();
    }

    // Each start gets the shipped forms folder and the fixture's scripted dialogs. Assigning a new
    // window destroys any previous one.
    void start(const QString &exe)
    {
        mWindow = std::make_unique<MainWindow>(exe, QStringLiteral(ORVANEL_DIST_DIR), &mDialogs);
        mWindow->show();
        // processEvents lets startup work queued by show run before the test. clearShown drops any
        // messages from startup, so tests count only their own.
        QApplication::processEvents();
        mDialogs.clearShown();
    }

    MainWindow &window() { return *mWindow; }
    QTabWidget *pages(const char *name) const
    {
        return mWindow->findChild<QTabWidget *>(QString::fromLatin1(name));
    }
    DataEditDialog &editor() { return mWindow->dataEditDialog(); }
    QLineEdit *field(const char *name)
    {
        return editor().findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Reads the session's in-memory style lines rather than the form file.
    QString slot(int number) const { return slotText(mWindow->session().styleLines, number); }

    // Runs trigger, which should open the data edit dialog, and works it with act.
    bool withEditor(const std::function<void()> &trigger, const std::function<void()> &act)
    {
        bool opened = false;
        QTimer::singleShot(0, &editor(), [&] {
            opened = editor().isVisible();
            if (opened)
                act();
            if (editor().isVisible())
                editor().reject();
        });
        trigger();
        QApplication::processEvents();
        return opened;
    }

    TempDataHome mHome;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

// Each of the four ways opens the dialog; what is saved there becomes the
// waybill, its file and the printed texts, with the preview in front.
TEST_P(WaybillWindow, EveryWayOpensTheDialogAndSavingComposesTheForm)
{
    // Each way of opening is paired with a label for SCOPED_TRACE.
    PreviewPane &preview = window().preview();
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"F5",
         [&] {
             QAction *entry = window().actions().action(QStringLiteral("N25"));
             // The N25 action must carry F5, so this case also checks the key binding.
             ASSERT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F5));
             entry->trigger();
         }},
        {"command",
         [&] { window().actions().action(QStringLiteral("ActionPreviewEdit"))->trigger(); }},
        {"button", [&] { preview.findChild<QPushButton *>(QStringLiteral("Button1"))->click(); }},
        {"preview click",
         [&] {
             QWidget *surface = preview.surface();
             // A left press and release at (5,5) on the preview surface counts as a click there.
             const QPointF at(5, 5);
             QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(surface, &press);
             QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(surface, &release);
         }},
    };
    // Numbering the names and items per way keeps one way's save from passing on data left by an
    // earlier way.
    int n = 0;
    for (const auto &[way, trigger] : ways) {
        SCOPED_TRACE(way);
        const QString name = QStringLiteral("宛先%1").arg(++n);
        pages("PageControl2")->setCurrentIndex(2);
        EXPECT_TRUE(withEditor(trigger, [&] {
            field("x_namae")->setText(name);
            field("x_YUBIN1")->setText(QStringLiteral("530"));
            field("x_YUBIN2")->setText(QStringLiteral("0001"));
            field("z_goods1")->setText(QStringLiteral("品%1").arg(n));
            editor().findChild<QPushButton *>(QStringLiteral("operate_btn"))->click();
        }));
        EXPECT_EQ(window().session().singleData.value(L::Name), name);
        const QStringList file =
            TextFile::readLines(window().session().folders().singleDataFile()).lines;
        EXPECT_EQ(file.size(), L::LineCount);
        EXPECT_EQ(file.value(L::Name), name);
        EXPECT_EQ(file.value(L::Zip), QStringLiteral("5300001"));
        // Edition 10 holds the name in item 106; every other edition holds it in item 6.
        EXPECT_EQ(slot(GetParam().edition == 10 ? 106 : 6), name);
        // Item 1 gets the first part of the code, 530; item 31 gets the first goods field.
        EXPECT_EQ(slot(1), QStringLiteral("530"));
        EXPECT_EQ(slot(31), QStringLiteral("品%1").arg(n));
        EXPECT_EQ(pages("PageControl2")->currentIndex(), 0) << "composing shows the preview";
    }
    EXPECT_TRUE(mDialogs.shown().isEmpty()) << mDialogs.shownTexts().join(u'\n').toStdString();
}

// The fixed item's label opens the phrase list; the phrase chosen there goes
// into its field and, with the items fixed, onto the form.
TEST_P(WaybillWindow, FixedItemLabelPutsThePickedPhraseIntoItsField)
{
    // Adds one phrase row to the members database; 1 is the affected row count.
    ASSERT_EQ(dbExec(mDialogs, window().session().folders().membersDbPath(),
                     QStringLiteral("INSERT INTO items(namae) VALUES(?)"),
                     {QStringLiteral("りんご")}),
              1);
    // Fixing the items makes the picked phrase reach the form as well as the field.
    window().findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->setChecked(true);
    auto *list = window().findChild<PhraseListDialog *>();
    ASSERT_NE(list, nullptr);
    // The timer is tied to the list dialog, so it runs inside the modal loop the label click
    // starts. It double-clicks the row whose column 1 holds the inserted phrase, then rejects the
    // list if it is still open.
    const auto pickFirstPhrase = [&] {
        QTimer::singleShot(0, list, [&] {
            auto *grid = list->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (grid->item(row, 1) && grid->item(row, 1)->text() == u"りんご")
                    doubleClickIndex(grid, grid->model()->index(row, 1));
            }
            if (list->isVisible())
                list->reject();
        });
    };
    // The data edit dialog has a "Label5" of its own.
    auto *label = window().findChild<PrintSettingsPage *>()->findChild<QLabel *>(
        QStringLiteral("Label5")); // item 2
    // The pick is queued before the click that opens the list.
    pickFirstPhrase();
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(window().findChild<QLineEdit *>(QStringLiteral("fixitem2"))->text(),
              QStringLiteral("りんご"));
    // fixitem2 maps to the second item line, ItemName1 + 1, and to item 32 on the form.
    EXPECT_EQ(window().session().singleData.value(L::ItemName1 + 1), QStringLiteral("りんご"));
    EXPECT_EQ(slot(32), QStringLiteral("りんご"));
    EXPECT_EQ(window().findChild<QLineEdit *>(QStringLiteral("fixitem1"))->text(), QString());
}

TEST_P(WaybillWindow, PaperChoiceIsOfferedOnlyInEdition60)
{
    // The paper choice exists in every edition; only its visibility differs.
    auto *choice = window().findChild<QWidget *>(QStringLiteral("RadioGroup2"));
    ASSERT_NE(choice, nullptr);
    const bool offered = GetParam().edition == 60;
    QList<QAbstractButton *> buttons = choice->findChildren<QAbstractButton *>();
    // Four papers, with the first one checked at start.
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("元払1"));
    EXPECT_EQ(buttons[3]->text(), QStringLiteral("代引2"));
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(choice->isVisible(), offered);
    EXPECT_EQ(window().findChild<QLabel *>(QStringLiteral("Label11"))->isVisible(), offered);
}

// Test names use the executable name of each case.
INSTANTIATE_TEST_SUITE_P(
    Editions, WaybillWindow,
    ::testing::Values(EditionCase{"tamsel_xe2", 10}, EditionCase{"orbeni_xe2", 20},
                      EditionCase{"vindra_xe2", 30}, EditionCase{"draymo_xe2", 40},
                      EditionCase{"quenlo_xe2", 50}, EditionCase{"ferrowe_xe2", 60}),
    [](const auto &info) { return std::string(info.param.exe); });

// Always starts the edition 60 executable; these tests use TEST_F and take no parameter.
class PaperWindow : public WaybillWindow
{
protected:
    void SetUp() override { start(QStringLiteral("ferrowe_xe2")); }
};

// Choosing "代引1" saves the first paper with its moved item, opens the
// cash-on-delivery paper and shows the saved waybill on it.
TEST_F(PaperWindow, ChoosingAPaperSavesThePreviousOneAndShowsTheFields)
{
    // The first start opens the first paper's form.
    EXPECT_TRUE(window().style().path().endsWith(QStringLiteral("/draymo.sle")));
    EXPECT_TRUE(withEditor(
        [&] { window().actions().action(QStringLiteral("ActionPreviewEdit"))->trigger(); },
        [&] {
            field("x_namae")->setText(QStringLiteral("代引先"));
            field("z_kingaku")->setText(QStringLiteral("12800"));
            editor().findChild<QPushButton *>(QStringLiteral("operate_btn"))->click();
        }));
    // The in-memory item 6 is changed directly, so only saving on a paper switch can carry 77.7
    // into the file.
    QStringList &style = window().session().styleLines;
    for (QString &line : style) {
        TextItemLine item(line);
        if (item.field(2) == u"6") {
            item.setField(6, QStringLiteral("77.7"));
            line = item.toLine();
        }
    }
    // Kept so the old form's file can be read after the switch.
    const QString first = window().style().path();

    auto *choice = window().findChild<QWidget *>(QStringLiteral("RadioGroup2"));
    // Button 1 switches to the cash-on-delivery form, d_draymo.sle.
    choice->findChildren<QAbstractButton *>().at(1)->click();
    EXPECT_TRUE(window().style().path().endsWith(QStringLiteral("/d_draymo.sle")));
    EXPECT_EQ(window().session().styleName, QStringLiteral("d_draymo.sle"));
    EXPECT_EQ(slot(6), QStringLiteral("代引先"));
    // Composed as it is printed, with the yen mark the window starts with.
    EXPECT_EQ(slot(41), QStringLiteral("\\12800"));
    EXPECT_TRUE(TextFile::readLines(first).lines.join(u'\n').contains(QStringLiteral(";77.7;")))
        << "the item moved on 元払1 reached its file";
    EXPECT_TRUE(mDialogs.shown().isEmpty()) << mDialogs.shownTexts().join(u'\n').toStdString();
}

// The paper chosen last is the one the next start opens and shows as chosen.
TEST_F(PaperWindow, TheChosenPaperIsKeptAcrossStarts)
{
    // The buttons are looked up again on each call because start replaces the window.
    const auto papers = [&] {
        return window()
            .findChild<QWidget *>(QStringLiteral("RadioGroup2"))
            ->findChildren<QAbstractButton *>();
    };
    EXPECT_TRUE(papers().at(0)->isChecked()) << "the first start opens 元払1";
    papers().at(3)->click();
    // Button 3 is the fourth paper, d_draymo2.sle.
    ASSERT_TRUE(window().style().path().endsWith(QStringLiteral("/d_draymo2.sle")));
    mWindow->close();
    // The restart reads the paper choice saved by the click above.
    start(QStringLiteral("ferrowe_xe2"));

    EXPECT_TRUE(papers().at(3)->isChecked());
    EXPECT_TRUE(window().style().path().endsWith(QStringLiteral("/d_draymo2.sle")))
        << window().style().path().toStdString();
    EXPECT_TRUE(mDialogs.shown().isEmpty()) << mDialogs.shownTexts().join(u'\n').toStdString();
}

// A new paper shows the waybill that is printed and recorded, not the data
// edit dialog's alone: the fixed items with the saved waybill, and on the
// destination list the selected destination. Each is printed on the new paper.
TEST_F(PaperWindow, TheNewPaperShowsTheWaybillThatIsPrinted)
{
    // The shop's printer writes PDF files; the window reads it when it opens.
    QTemporaryDir out;
    // A fresh temporary folder, so no PDF from an earlier run can satisfy the checks.
    const QString pdf = out.filePath(QStringLiteral("label.pdf"));
    PrinterSettings printer;
    printer.outputFile = pdf;
    const QString printerFile = window().session().folders().printerSettingsFile();
    mWindow->close();
    // The window is destroyed before the printer file is written, so nothing overwrites it until
    // the next start reads it.
    mWindow.reset();
    ASSERT_TRUE(PrinterSettingsFile::write(printerFile, printer));
    start(QStringLiteral("ferrowe_xe2"));
    // Prints one label; gives the page's text without blanks.
    const auto print = [&] {
        // The old PDF is removed first, so a failed print cannot be read as the new page.
        QFile::remove(pdf);
        // Answers yes to the confirmation that the print shows.
        mDialogs.queueAnswer(true);
        window().actions().action(QStringLiteral("ActionPrint1"))->trigger();
        return PrintedPdf::pageText(pdf, 1).remove(QRegularExpression(QStringLiteral("\\s")));
    };
    // Returns the newest sender row, compared below with its two fields followed by semicolons.
    const auto lastRecorded = [&] {
        QStringList rows;
        dbQuery(rows, window().session().folders().membersDbPath(),
                QStringLiteral("SELECT namae1,itemname1 FROM sender ORDER BY ID DESC LIMIT 1"));
        return rows.value(0);
    };
    // Text extraction needs Poppler; without it the test stops here with PopplerMissing.
    ASSERT_TRUE(PrintedPdf::popplerInstalled()) << PrintedPdf::PopplerMissing;

    EXPECT_TRUE(withEditor(
        [&] { window().actions().action(QStringLiteral("ActionPreviewEdit"))->trigger(); },
        [&] {
            field("x_namae")->setText(QStringLiteral("前の送り状"));
            // A whole address, and below an amount for the cash-on-delivery
            // paper: labels the check before a print lets through.
            field("x_YUBIN1")->setText(QStringLiteral("100"));
            field("x_YUBIN2")->setText(QStringLiteral("0005"));
            field("x_address1")->setText(QStringLiteral("東京都千代田区"));
            field("x_address2")->setText(QStringLiteral("丸の内1-1"));
            field("z_goods1")->setText(QStringLiteral("みかん"));
            editor().findChild<QPushButton *>(QStringLiteral("operate_btn"))->click();
        }));
    window().findChild<QLineEdit *>(QStringLiteral("fixitem1"))->setText(QStringLiteral("りんご"));
    window().findChild<QLineEdit *>(QStringLiteral("fixkingaku"))->setText(QStringLiteral("3000"));
    // Clicking turns fixed items on, so the fixed item replaces z_goods1 on the form.
    window().findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->click();
    const auto choosePaper = [&](int variant) {
        window()
            .findChild<QWidget *>(QStringLiteral("RadioGroup2"))
            ->findChildren<QAbstractButton *>()
            .at(variant)
            ->click();
    };
    ASSERT_EQ(slot(31), QStringLiteral("りんご"));
    // Paper 2 is composed from the saved waybill with the fixed items applied.
    choosePaper(2);
    EXPECT_EQ(slot(6), QStringLiteral("前の送り状"));
    EXPECT_EQ(slot(31), QStringLiteral("りんご"));
    // The fixed item also enters the session's data, not only the form.
    EXPECT_EQ(window().session().singleData.value(L::ItemName1), QStringLiteral("りんご"));
    QString printed = print();
    EXPECT_TRUE(printed.contains(QStringLiteral("前の送り状"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("りんご"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("みかん"))) << "the fixed item replaces it";
    // The print records the printed name and the fixed item.
    EXPECT_EQ(lastRecorded(), QStringLiteral("前の送り状;りんご;"));

    // Adds one destination to the address database; 1 is the affected row count.
    ASSERT_EQ(
        dbExec(mDialogs, window().session().folders().addressDbPath(),
               QStringLiteral("INSERT INTO address(NAMAE1,zipcode,area,city,location) "
                              "VALUES('一覧の宛先','1000005','東京都','千代田区','丸の内2-2')")),
        1);
    // On the list page, processEvents lets the list select and compose its destination.
    pages("PageControl1")->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_EQ(slot(6), QStringLiteral("一覧の宛先"));

    choosePaper(1);
    EXPECT_TRUE(window().style().path().endsWith(QStringLiteral("/d_draymo.sle")));
    EXPECT_EQ(slot(6), QStringLiteral("一覧の宛先"));
    // Switching paper takes the list's destination into the session's data.
    EXPECT_EQ(window().session().singleData.value(L::Name), QStringLiteral("一覧の宛先"));
    printed = print();
    EXPECT_TRUE(printed.contains(QStringLiteral("一覧の宛先"))) << printed.toStdString();
    // The earlier waybill's name is no longer on the printed page.
    EXPECT_FALSE(printed.contains(QStringLiteral("前の送り状")));
    EXPECT_EQ(lastRecorded(), QStringLiteral("一覧の宛先;りんご;"));
}

TEST_F(PaperWindow, RestoringTheShippedFormsReopensThePaperChosenLast)
{
    window()
        .findChild<QWidget *>(QStringLiteral("RadioGroup2"))
        ->findChildren<QAbstractButton *>()
        .at(3)
        ->click();
    // Answers yes to the confirmation N18 asks before restoring the forms.
    mDialogs.queueAnswer(true);
    window().actions().action(QStringLiteral("N18"))->trigger();
    // After the restore, the form is still the one for the paper chosen last.
    EXPECT_TRUE(window().style().path().endsWith(QStringLiteral("/d_draymo2.sle")))
        << window().style().path().toStdString();
}

TEST_F(PaperWindow, ListPageOpensTheDestinationDialogInstead)
{
    pages("PageControl1")->setCurrentIndex(2);
    QApplication::processEvents();
    // On the list page, the command shows one message instead of opening the editor, so withEditor
    // reports false.
    EXPECT_FALSE(withEditor(
        [&] { window().actions().action(QStringLiteral("ActionPreviewEdit"))->trigger(); }, [] {}));
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].text,
              QStringLiteral("左のリストから編集したい宛先を選択してください。"));
}

TEST_F(PaperWindow, HistoryCommandStaysOnTheHistoryAfterTheListComposes)
{
    // processEvents lets the list finish composing, after which both tabs are still on the history
    // page, index 2.
    window().actions().action(QStringLiteral("ActionSofu"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(pages("PageControl1")->currentIndex(), 2);
    EXPECT_EQ(pages("PageControl2")->currentIndex(), 2);
}

} // namespace
