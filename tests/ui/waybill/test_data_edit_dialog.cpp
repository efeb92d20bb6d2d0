/*
 * Tests the waybill data edit dialog without the main window. DataEditBench builds a throwaway
 * folder tree holding a small postal-code table, then a Session for one edition, a ZipGuideDialog
 * and the DataEditDialog on top of them, and counts the dialog's saved and phrasePicked signals. A
 * test writes the single-data file, then calls open. open queues the test's actions on a
 * zero-delay timer, so they run inside the dialog's modal loop. The cases cover loading and
 * writing back the lines, cancelling, time-slot mapping, per-edition layout, postal-code lookup,
 * the guide, phrase picks, clearing and a failed write.
 */
#include "core/store/ZipTestTable.h"
#include "support/ViewInput.h"

#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "text/TextFile.h"
#include "waybill/DataEditDialog.h"
#include "waybill/SingleDataLine.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace L = SingleDataLine;

// One edition's data edit dialog on a work folder of its own, with a small
// postal-code file and a phrase list that answers from a queue.
class DataEditBench
{
public:
    // Members are built in declaration order, so folders are filled in before session and guide
    // take them. The postal table is written before the guide is given its path. Because dialog is
    // declared last, it is destroyed first, before the session and guide it holds references to.
    explicit DataEditBench(int edition)
    {
        // The first test compares the dialog's window title with this display name.
        QApplication::setApplicationDisplayName(QStringLiteral("送り状印刷ソフト・テスト版"));
        folders.install = root.path() + QStringLiteral("/install");
        folders.work = root.path() + QStringLiteral("/work");
        folders.database = root.path() + QStringLiteral("/database");
        folders.exeBaseName = QStringLiteral("test");
        // The single-data file is written into the conf folder, so that folder must exist. The
        // failed-write test removes it again to make saving fail.
        QDir().mkpath(folders.confFolder());
        QDir().mkpath(folders.database);
        writeZipTable(folders.zipDbPath(), sampleZipRows());
        session = std::make_unique<Session>(Editions::byCode(edition), folders, dialogs);
        guide = std::make_unique<ZipGuideDialog>(dialogs, folders.zipDbPath(), folders.install);
        // The first callback hands out queued phrases first in, first out; an empty queue yields
        // nullopt, which the dialog treats as a list closed without a choice. The second callback
        // reads prefectureFirst on each call, so a test can change it while the dialog is open.
        dialog = std::make_unique<DataEditDialog>(
            *session, *guide,
            [this]() -> std::optional<QString> {
                if (phrases.isEmpty())
                    return std::nullopt;
                return phrases.takeFirst();
            },
            [this] { return prefectureFirst; });
        // The counters let tests check that saving emits saved exactly once, and that a pick
        // without a phrase emits no phrasePicked.
        QObject::connect(dialog.get(), &DataEditDialog::saved, [this] { ++saves; });
        QObject::connect(dialog.get(), &DataEditDialog::phrasePicked, [this] { ++picks; });
    }

    // Widgets are found by objectName among all of the dialog's descendants.
    QLineEdit *field(const char *name) const
    {
        return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QComboBox *timeSelect() const
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("timeSelect"));
    }
    // isHidden reports the widget's own hidden flag, so this works even when the dialog was never
    // opened; isVisible would be false for every child of an unshown dialog.
    bool shown(const char *name) const
    {
        return !dialog->findChild<QWidget *>(QString::fromLatin1(name))->isHidden();
    }
    QString text(const char *label) const
    {
        return dialog->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }
    void click(const char *button) const
    {
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
    // A failing ASSERT here returns only from this helper; the calling test goes on running.
    void writeFile(const QStringList &lines) const
    {
        ASSERT_TRUE(TextFile::writeLines(folders.singleDataFile(), lines));
    }
    QStringList file() const { return TextFile::readLines(folders.singleDataFile()).lines; }

    // Opens the dialog modally and works it with act; cancels what act leaves open.
    void open(const std::function<void()> &act)
    {
        // exec blocks in its own event loop, and the zero-delay timer fires inside that loop, so
        // act works a live modal dialog. acted is a stack variable captured by reference, which is
        // fine because exec returns before open does. If act leaves the dialog open, clicking
        // IconButton1 closes it; without that, exec would never return.
        bool acted = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            acted = true;
            act();
            if (dialog->isVisible())
                click("IconButton1");
        });
        dialog->exec();
        // Fails if exec came back before the queued actions ever ran.
        EXPECT_TRUE(acted);
    }

    // Declared first because folders point inside it; the whole tree is removed with the bench.
    QTemporaryDir root;
    AppFolders folders;
    ScriptedDialogs dialogs;
    std::unique_ptr<Session> session;
    std::unique_ptr<ZipGuideDialog> guide;
    std::unique_ptr<DataEditDialog> dialog;
    QStringList phrases;
    bool prefectureFirst = true;
    int saves = 0;
    int picks = 0;
};

// A stored waybill of 42 lines.
QStringList storedWaybill()
{
    // Lines not set below stay empty strings. The first test builds its expected file from this
    // same list.
    QStringList lines(L::LineCount);
    lines[L::DestinationId] = QStringLiteral("17");
    lines[L::Name] = QStringLiteral("山田太郎");
    lines[L::Zip] = QStringLiteral("1000005");
    lines[L::Address1] = QStringLiteral("東京都千代田区");
    lines[L::Address2] = QStringLiteral("丸の内1-1");
    lines[L::Address3] = QStringLiteral("髙橋ビル");
    lines[L::Tel] = QStringLiteral("03-1234-5678");
    lines[L::Uriage] = QStringLiteral("15000");
    lines[L::ItemName1] = QStringLiteral("書籍");
    lines[L::ArriveDate] = QStringLiteral("2024/3/15");
    lines[L::Daibiki] = QStringLiteral("12800");
    lines[L::Num] = QStringLiteral("2");
    lines[L::Hoken] = QStringLiteral("30000");
    lines[L::SenderName] = QStringLiteral("ドレイモ商店");
    return lines;
}

TEST(DataEditDialog, OpeningFillsTheFieldsFromTheFileAndSavingWritesThemBack)
{
    // Edition 40 shows z_value, so the Hoken line can be edited here.
    DataEditBench bench(40);
    bench.writeFile(storedWaybill());
    bench.field("z_kg")->setText(QStringLiteral("7"));
    bench.open([&] {
        EXPECT_EQ(bench.dialog->windowTitle(), QApplication::applicationDisplayName());
        EXPECT_EQ(bench.field("x_namae")->text(), QStringLiteral("山田太郎"));
        EXPECT_EQ(bench.dialog->focusWidget(), bench.field("x_namae"));
        // The stored code 1000005 is split after three digits, so the second field shows 0005.
        EXPECT_EQ(bench.field("x_YUBIN2")->text(), QStringLiteral("0005"));
        // The phone number 03-1234-5678 is split on its hyphens, so the middle part 1234 goes to
        // x_tel2.
        EXPECT_EQ(bench.field("x_tel2")->text(), QStringLiteral("1234"));
        // The date 2024/3/15 is split on slashes, so the month field gets 3.
        EXPECT_EQ(bench.field("s_Month")->text(), QStringLiteral("3"));
        EXPECT_EQ(bench.field("z_kingaku")->text(), QStringLiteral("12800"));
        EXPECT_EQ(bench.field("z_kg")->text(), QStringLiteral("7")) << "never loaded";

        bench.field("x_namae")->setText(QStringLiteral("佐藤花子"));
        for (const char *tel : {"x_tel1", "x_tel2", "x_tel3"})
            bench.field(tel)->clear();
        bench.field("z_value")->setText(QStringLiteral("50000"));
        bench.click("operate_btn");
        // A successful save also closes the dialog.
        EXPECT_FALSE(bench.dialog->isVisible());
    });
    EXPECT_EQ(bench.saves, 1);
    QStringList expected = storedWaybill();
    expected[L::Name] = QStringLiteral("佐藤花子");
    // With all three phone parts empty, saving joins them with hyphens, which gives "--".
    expected[L::Tel] = QStringLiteral("--");
    expected[L::Hoken] = QStringLiteral("50000");
    EXPECT_EQ(bench.session->singleData, expected) << "line 7 and the sender lines kept";
    EXPECT_EQ(bench.file(), expected);
}

TEST(DataEditDialog, CancelLeavesTheWaybillAndItsFile)
{
    DataEditBench bench(20);
    // The file is one line short of the full count of 42.
    QStringList shortFile = storedWaybill().mid(0, 41);
    bench.writeFile(shortFile);
    bench.open([&] {
        EXPECT_EQ(bench.session->singleData.size(), 42) << "a 41-line file gets a 42nd line";
        EXPECT_EQ(bench.field("x_address3")->text(), QString());
        bench.field("x_namae")->setText(QStringLiteral("変更"));
        bench.click("IconButton1");
    });
    EXPECT_EQ(bench.saves, 0);
    // Cancelling writes nothing and leaves the session's Name line unchanged, even though x_namae
    // was edited.
    EXPECT_EQ(bench.file(), shortFile);
    EXPECT_EQ(bench.session->singleData.value(L::Name), QStringLiteral("山田太郎"));
}

// One stored time-slot text per case, the combo index it should select (-1 for none), and the text
// expected back in the file.
struct TimeSlotCase
{
    int edition;
    const char *stored;
    int selected; // -1: none
    const char *saved;
};

// gtest calls this to label each parameter in its output, here by edition and stored text.
void PrintTo(const TimeSlotCase &c, std::ostream *out)
{
    *out << c.edition << ' ' << c.stored;
}

class DataEditTimeSlot : public ::testing::TestWithParam<TimeSlotCase>
{};

TEST_P(DataEditTimeSlot, OpensWithTheStoredSlotAndSavesTheSelection)
{
    const TimeSlotCase c = GetParam();
    DataEditBench bench(c.edition);
    QStringList lines = storedWaybill();
    lines[L::TimeSelect] = QString::fromUtf8(c.stored);
    bench.writeFile(lines);
    bench.open([&] {
        EXPECT_EQ(bench.timeSelect()->currentIndex(), c.selected);
        bench.click("operate_btn");
    });
    EXPECT_EQ(bench.file().value(L::TimeSelect), QString::fromUtf8(c.saved));
}

// Edition 30 maps "印刷しない" to no selection and saves it as an empty line. Editions 10, 40 and 60
// hide the selector, which shows index -1, and the stored text is written back unchanged. Index 5
// for edition 50 is its last entry, since that edition lists six slots.
INSTANTIATE_TEST_SUITE_P(Editions, DataEditTimeSlot,
                         ::testing::Values(TimeSlotCase{30, "印刷しない", -1, ""},
                                           TimeSlotCase{30, "午前中", 1, "午前中"},
                                           TimeSlotCase{50, "希望なし", 5, "希望なし"},
                                           TimeSlotCase{20, "希望しない", 6, "希望しない"},
                                           // Hidden in edition 40: kept as it was.
                                           TimeSlotCase{40, "午前中", -1, "午前中"},
                                           TimeSlotCase{10, "午前中", -1, "午前中"},
                                           TimeSlotCase{60, "18時～20時", -1, "18時～20時"}));

TEST(DataEditDialog, ATimeSlotNotInTheListKeepsTheChoiceOfTheLastOpening)
{
    DataEditBench bench(30);
    bench.writeFile(storedWaybill());
    // The stored waybill's time line is empty, and opening with that value does not reset an index
    // chosen before.
    bench.timeSelect()->setCurrentIndex(3);
    bench.open([&] { EXPECT_EQ(bench.timeSelect()->currentIndex(), 3); });
}

// dateLabel may be nullptr, which skips the date-label check; edition 10 hides that label.
struct EditionLook
{
    int edition;
    const char *heading;
    const char *group;
    const char *firstItem;
    const char *dateLabel;
    QList<const char *> shown;
    QList<const char *> hidden;
};

TEST(DataEditDialog, EachEditionShowsItsOwnFields)
{
    const EditionLook looks[] = {
        {10,
         "払込取扱票編集",
         "通信欄",
         "通信欄1",
         nullptr,
         {"z_goods5", "Button7", "z_kingaku"},
         {"s_Month", "dateLabel", "timeSelect", "z_num1", "z_value", "z_kg"}},
        {20,
         "送り状編集",
         "品名",
         "品名1",
         "配達希望日",
         {"s_Month", "s_day", "timeSelect"},
         {"s_year", "yearLabel", "z_kingaku", "kingakuLabel", "z_num1", "z_goods5"}},
        {30,
         "送り状編集",
         "品名",
         "品名1",
         "希望お届け日",
         {"z_kingaku", "timeSelect"},
         {"s_year", "z_num1", "z_value", "z_kg"}},
        {40,
         "送り状編集",
         "品名",
         "品名1",
         "お届け予定日",
         {"z_num1", "z_value"},
         {"s_year", "timeSelect", "z_kingaku", "z_kg"}},
        {50,
         "送り状編集",
         "品名選択",
         "品　名1",
         "ご希望お届け日",
         {"z_num1", "timeSelect"},
         {"s_year", "z_value", "z_kg", "z_kingaku"}},
        {60,
         "送り状編集",
         "品名",
         "品名1",
         "お届け予定日",
         {"z_kingaku", "z_num1", "z_value"},
         {"s_year", "timeSelect", "z_kg", "z_goods5"}},
    };
    // A fresh bench is made for each edition. The dialog is only constructed, never opened, which
    // is why shown checks isHidden.
    for (const EditionLook &look : looks) {
        SCOPED_TRACE(look.edition);
        DataEditBench bench(look.edition);
        EXPECT_EQ(bench.text("Label4"), QString::fromUtf8(look.heading));
        EXPECT_EQ(bench.dialog->findChild<QGroupBox *>(QStringLiteral("GroupBox1"))->title(),
                  QString::fromUtf8(look.group));
        EXPECT_EQ(bench.text("goodsLabel1"), QString::fromUtf8(look.firstItem));
        if (look.dateLabel)
            EXPECT_EQ(bench.text("dateLabel"), QString::fromUtf8(look.dateLabel));
        for (const char *name : look.shown)
            EXPECT_TRUE(bench.shown(name)) << name;
        for (const char *name : look.hidden)
            EXPECT_FALSE(bench.shown(name)) << name;
    }
    DataEditBench consignor(50);
    EXPECT_EQ(consignor.text("Label6"),
              QStringLiteral("荷送人は印刷設定タブの荷送人で設定できます。"));
    // Six slots, so index 5 is the last one, as in the edition 50 time-slot case.
    EXPECT_EQ(consignor.timeSelect()->count(), 6);
    // The temporary bench lives until the end of this full expression, long enough to read the
    // label.
    EXPECT_EQ(DataEditBench(30).text("kingakuLabel"), QStringLiteral("代金引換額"));
}

// The caret leaves the field, as the window system reports it.
void leave(QWidget *field)
{
    // sendEvent delivers the focus-out at once to this field alone; keyboard focus does not really
    // move.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

TEST(DataEditDialog, PostalCodeFillsTheAddressOnEnterAndOnLeaving)
{
    DataEditBench bench(40);
    bench.open([&] {
        bench.field("x_address2")->setText(QStringLiteral("古い番地"));
        bench.field("x_YUBIN1")->setText(QStringLiteral("100"));
        bench.field("x_YUBIN2")->setText(QStringLiteral("0005"));
        pressKey(bench.field("x_YUBIN2"), Qt::Key_Return);
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("東京都千代田区丸の内"));
        // A lookup on Enter also clears address2 and puts focus on address1.
        EXPECT_EQ(bench.field("x_address2")->text(), QString());
        EXPECT_EQ(bench.dialog->focusWidget(), bench.field("x_address1"));

        // An unknown code empties both address lines.
        bench.field("x_address2")->setText(QStringLiteral("番地"));
        bench.field("x_YUBIN2")->setText(QStringLiteral("0009"));
        pressKey(bench.field("x_YUBIN2"), Qt::Key_Enter);
        EXPECT_EQ(bench.field("x_address1")->text(), QString());
        EXPECT_EQ(bench.field("x_address2")->text(), QString());
        EXPECT_TRUE(bench.dialog->isVisible()) << "Enter does not close the dialog";

        // Leaving the field converts only while the address is empty.
        bench.prefectureFirst = false;
        bench.field("x_YUBIN1")->setText(QStringLiteral("321"));
        bench.field("x_YUBIN2")->setText(QStringLiteral("0000"));
        // address1 was left empty by the unknown code above, so leaving the field converts
        // 321-0000.
        leave(bench.field("x_YUBIN2"));
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("宇都宮市千代田町"));
        bench.field("x_YUBIN1")->setText(QStringLiteral("100"));
        bench.field("x_YUBIN2")->setText(QStringLiteral("0005"));
        // address1 now holds text, so leaving the field does not look up 100-0005.
        leave(bench.field("x_YUBIN2"));
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("宇都宮市千代田町"));

        // A whole code typed into the first field is split, ready for the lookup.
        bench.field("x_YUBIN1")->clear();
        bench.field("x_YUBIN2")->clear();
        // The mark and hyphen are dropped, and the digits are split 3 and 4 across the two fields.
        typeText(bench.field("x_YUBIN1"), QStringLiteral("〒100-0005"));
        EXPECT_EQ(bench.field("x_YUBIN1")->text(), QStringLiteral("100"));
        EXPECT_EQ(bench.field("x_YUBIN2")->text(), QStringLiteral("0005"));
        pressKey(bench.field("x_YUBIN2"), Qt::Key_Return);
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("千代田区丸の内"));
    });
}

TEST(DataEditDialog, GuideReplacesTheTypedAddressByTheChosenRow)
{
    // prefectureFirst false is why the chosen row fills address1 without its prefecture.
    DataEditBench bench(40);
    bench.prefectureFirst = false;
    bench.open([&] {
        bench.field("x_address1")->setText(QStringLiteral("宇都宮"));
        bench.field("x_address2")->setText(QStringLiteral("1-2-3"));
        // This timer is tied to the guide, so it fires inside the guide's own modal loop that
        // Button2 starts.
        QTimer::singleShot(0, bench.guide.get(), [&] {
            // With no code typed, the guide opens with address1's text as its search text.
            EXPECT_EQ(bench.guide->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
                      QStringLiteral("宇都宮"));
            bench.guide->search();
            auto *grid = bench.guide->findChild<QTableView *>(QStringLiteral("StringGrid1"));
            ASSERT_EQ(grid->model()->rowCount(), 1);
            // Double-clicking a cell of the only result row chooses that row. The guide is
            // rejected afterwards only if the double-click left it open, so that its exec returns.
            doubleClickIndex(grid, grid->model()->index(0, 2));
            if (bench.guide->isVisible())
                bench.guide->reject();
        });
        bench.click("Button2");
        EXPECT_EQ(bench.field("x_YUBIN1")->text(), QStringLiteral("321"));
        EXPECT_EQ(bench.field("x_YUBIN2")->text(), QStringLiteral("0000"));
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("宇都宮市千代田町"));
        // The chosen row replaces the code and address1 but leaves address2 as typed.
        EXPECT_EQ(bench.field("x_address2")->text(), QStringLiteral("1-2-3"));

        // A typed code wins over the address as the search text; a cancelled guide changes nothing.
        QTimer::singleShot(0, bench.guide.get(), [&] {
            // The two code fields are joined without a hyphen to form the search text.
            EXPECT_EQ(bench.guide->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
                      QStringLiteral("3210000"));
            bench.guide->reject();
        });
        bench.click("Button2");
        EXPECT_EQ(bench.field("x_address1")->text(), QStringLiteral("宇都宮市千代田町"));
    });
}

TEST(DataEditDialog, PhrasePicksAndClearAll)
{
    DataEditBench bench(10);
    // One phrase is queued, so the first pick gets it and the second finds the queue empty.
    bench.phrases = {QStringLiteral("会費")};
    bench.open([&] {
        bench.click("Button5"); // beside the third item
        EXPECT_EQ(bench.field("z_goods3")->text(), QStringLiteral("会費"));
        EXPECT_EQ(bench.picks, 1);
        // The queue is now empty, so the callback gives nullopt: z_goods5 stays empty and picks
        // stays at 1.
        bench.click("Button7"); // the list closed without a choice
        EXPECT_EQ(bench.field("z_goods5")->text(), QString());
        EXPECT_EQ(bench.picks, 1);

        for (QLineEdit *field : bench.dialog->findChildren<QLineEdit *>())
            field->setText(QStringLiteral("x"));
        // Adds an entry so that index 0 exists, which makes the clear to -1 visible.
        bench.timeSelect()->addItem(QStringLiteral("x"));
        bench.timeSelect()->setCurrentIndex(0);
        // Clearing empties every line edit except z_goods5 and z_kg and removes the time
        // selection, all without writing the file.
        bench.click("Button1");
        for (QLineEdit *field : bench.dialog->findChildren<QLineEdit *>()) {
            const bool kept = field->objectName() == u"z_goods5" || field->objectName() == u"z_kg";
            EXPECT_EQ(field->text(), kept ? QStringLiteral("x") : QString())
                << field->objectName().toStdString();
        }
        EXPECT_EQ(bench.timeSelect()->currentIndex(), -1);
        EXPECT_TRUE(bench.file().isEmpty()) << "nothing is saved until 保　存";
    });
}

TEST(DataEditDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    DataEditBench bench(40);
    // With the conf folder gone, writing the single-data file fails.
    QDir(bench.folders.confFolder()).removeRecursively();
    bench.open([&] {
        bench.click("operate_btn");
        EXPECT_TRUE(bench.dialog->isVisible());
    });
    EXPECT_EQ(bench.saves, 0);
    // ScriptedDialogs records the one message the failed save showed; open then closes the
    // still-open dialog through IconButton1.
    ASSERT_EQ(bench.dialogs.shown().size(), 1);
    EXPECT_TRUE(bench.dialogs.shown()[0].text.startsWith(
        QStringLiteral("送り状データを保存できませんでした。")));
}

} // namespace
