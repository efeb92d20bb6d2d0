// The history page's row commands in the main window: the history edit dialog,
// the reprint and the copy back to the address book, on the shipped data.

#include "core/history/HistoryDesk.h"
#include "support/TempDataHome.h"
#include "support/ViewInput.h"

#include "addressbook/CustomerEditDialog.h"
#include "app/ScriptedDialogs.h"
#include "history/HistoryEntry.h"
#include "history/RirekiEditDialog.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "store/DbAccess.h"
#include "waybill/DataEditDialog.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace L = SingleDataLine;

// Fixture for the history row commands on a full draymo_xe2 main window. Rows are inserted
// straight into the members database, and each modal dialog is caught by a zero-delay timer.
// mWindow is declared last, so it is built after mHome and mDialogs and destroyed before them.
class HistoryRowsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWindow.show();
        QApplication::processEvents();
        // Messages raised while the window started are dropped, so every expected message list
        // starts empty.
        mDialogs.clearShown();
    }
    void TearDown() override { mWindow.close(); }

    const AppFolders &folders() { return mWindow.session().folders(); }

    // A printed label of edition 40; its ID.
    int addRow(const QStringList &columns, const QVariantList &values)
    {
        // For columns {a, b}, this builds "(kind,senderdate,a,b) VALUES('40','2024-05-01',?,?)":
        // one placeholder per value, with kind and send date fixed.
        const QString sql =
            QStringLiteral("INSERT INTO sender(kind,senderdate,%1) VALUES('40','2024-05-01'%2)")
                .arg(columns.join(u','), QStringLiteral(",?").repeated(columns.size()));
        // Exactly one inserted row is expected.
        EXPECT_EQ(dbExec(mDialogs, folders().membersDbPath(), sql, values), 1);
        QStringList rows;
        // The new ID is read back as max(ID). Each dbQuery row is ';'-separated, so section 0 is
        // the value.
        dbQuery(rows, folders().membersDbPath(), QStringLiteral("SELECT max(ID) FROM sender"));
        return rows.value(0).section(u';', 0, 0).toInt();
    }
    QString stored(const char *column, int id)
    {
        QStringList rows;
        dbQuery(rows, folders().membersDbPath(),
                QStringLiteral("SELECT %1 FROM sender WHERE ID=?").arg(QString::fromLatin1(column)),
                {id});
        // A one-column row ends with a separator, which chopped removes. A missing row gives an
        // empty string, not a chop of an empty list.
        return rows.value(0).chopped(rows.isEmpty() ? 0 : 1);
    }

    QTableView *grid() { return mWindow.findChild<QTableView *>(QStringLiteral("rirekiGrid")); }
    QTreeWidget *senders() { return mWindow.findChild<QTreeWidget *>(QStringLiteral("ListView2")); }
    QTabWidget *pages(const char *name)
    {
        return mWindow.findChild<QTabWidget *>(QString::fromLatin1(name));
    }
    // F8, then a click on the grid row of that history ID.
    void selectRow(int id)
    {
        // The action runs first so the grid shows the current history. The row whose column 0
        // equals the id is then clicked, and nothing is clicked when no row matches.
        mWindow.actions().action(QStringLiteral("ActionSofu"))->trigger();
        QApplication::processEvents();
        for (int row = 0; row < grid()->model()->rowCount(); ++row) {
            if (grid()->model()->index(row, 0).data().toString() == QString::number(id))
                clickIndex(grid(), grid()->model()->index(row, 0));
        }
    }
    QStringList gridColumn(int column)
    {
        QStringList texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts.append(grid()->model()->index(row, column).data().toString());
        return texts;
    }

    // Runs trigger, which should open a modal dialog of type T, and works it
    // with act; closes it when act leaves it open. False when none opened.
    template <typename T>
    bool withDialog(const std::function<void()> &trigger, const std::function<void(T &)> &act)
    {
        bool opened = false;
        // The timer is queued before trigger, so it fires inside the modal dialog's own loop and
        // finds that dialog as the active modal widget. If nothing opens, it fires during
        // processEvents and the cast yields null.
        QTimer::singleShot(0, &mWindow, [&] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (!dialog)
                return;
            act(*dialog);
            // Rejecting a dialog that act left open ends its loop, so trigger and withDialog can
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
        trigger();
        QApplication::processEvents();
        return opened;
    }
    // Defaults to QLineEdit, since most looked-up children are line edits.
    template <typename W = QLineEdit> static W *child(QWidget &dialog, const char *name)
    {
        return dialog.findChild<W *>(QString::fromLatin1(name));
    }

    TempDataHome mHome;
    ScriptedDialogs mDialogs;
    MainWindow mWindow{QStringLiteral("draymo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &mDialogs};
};

TEST_F(HistoryRowsWindow, EditRefusesATooLongNameSavesTheSlipNumberAndDeletes)
{
    const int id = addRow({QStringLiteral("namae1"), QStringLiteral("tel"),
                           QStringLiteral("arrivedate"), QStringLiteral("hoken")},
                          {QStringLiteral("山田"), QStringLiteral("0312345678"),
                           QStringLiteral("/3/15"), QStringLiteral("30000")});
    selectRow(id);
    // A name of 21 characters, which the first save is expected to refuse.
    const QString tooLong(21, u'山');
    const bool opened = withDialog<RirekiEditDialog>(
        [&] { doubleClickIndex(grid(), grid()->model()->index(0, 2)); },
        [&](RirekiEditDialog &dialog) {
            // Status field 0 shows the mode and field 1 the row's ID.
            EXPECT_EQ(dialog.statusText(0), QStringLiteral("修正"));
            EXPECT_EQ(dialog.statusText(1), QString::number(id));
            // A number kept without hyphens is not cut to a group's usual length.
            EXPECT_EQ(child(dialog, "x_tel1")->text(), QStringLiteral("0312345678"));
            EXPECT_EQ(child(dialog, "s_day")->text(), QStringLiteral("15"));
            EXPECT_EQ(child(dialog, "z_value")->text(), QStringLiteral("30000"));
            child(dialog, "x_namae")->setText(tooLong);
            // The first save is refused and keeps the dialog open. The second, with a valid name
            // and slip number, closes it.
            child<QAbstractButton>(dialog, "operate_btn")->click();
            EXPECT_TRUE(dialog.isVisible());
            child(dialog, "x_namae")->setText(QStringLiteral("山田花子"));
            child(dialog, "number")->setText(QStringLiteral("4455-6677-8899"));
            child<QAbstractButton>(dialog, "operate_btn")->click();
            EXPECT_FALSE(dialog.isVisible());
        });
    ASSERT_TRUE(opened);
    // The only message is the refusal, followed by the name that was rejected.
    EXPECT_EQ(
        mDialogs.shownTexts(),
        QStringList{QStringLiteral("[保存できませんでした]氏名が長すぎます。\r\n") + tooLong});
    EXPECT_EQ(stored("namae1", id), QStringLiteral("山田花子"));
    EXPECT_EQ(stored("NUMBER", id), QStringLiteral("4455-6677-8899"));
    EXPECT_EQ(stored("arrivedate", id), QStringLiteral("/3/15"));
    // Saving stores the phone as three hyphen-joined groups: the whole number in the first and two
    // empty ones after it.
    EXPECT_EQ(stored("tel", id), QStringLiteral("0312345678--"));
    EXPECT_EQ(gridColumn(2), QStringList{QStringLiteral("山田花子")}) << "the grid reads again";

    // "削　除": cancelled keeps the row, confirmed removes it.
    mDialogs.clearShown();
    // Answers are consumed in order: the first delete confirmation is declined, the second
    // accepted.
    mDialogs.queueAnswer(false);
    mDialogs.queueAnswer(true);
    selectRow(id);
    ASSERT_TRUE(withDialog<RirekiEditDialog>(
        [&] { mWindow.findChild<QAbstractButton *>(QStringLiteral("Button46"))->click(); },
        [&](RirekiEditDialog &dialog) {
            child<QAbstractButton>(dialog, "deleteBtn")->click();
            EXPECT_TRUE(dialog.isVisible());
            child<QAbstractButton>(dialog, "deleteBtn")->click();
            EXPECT_FALSE(dialog.isVisible());
        }));
    // Both delete presses ask the same question.
    EXPECT_EQ(mDialogs.shownTexts(), QStringList(2, QStringLiteral("削除してもよろしいですか？")));
    EXPECT_TRUE(stored("namae1", id).isEmpty());
    // After the delete the grid is reread and falls back to its blank row.
    EXPECT_EQ(gridColumn(0), QStringList{QString()});

    // The empty row of an empty history opens nothing.
    EXPECT_FALSE(withDialog<RirekiEditDialog>(
        [&] { doubleClickIndex(grid(), grid()->model()->index(0, 2)); },
        [](RirekiEditDialog &) {}));
}

// The sender the label was printed with has been renamed since: the reprint
// says so and keeps the sender that was selected.
TEST_F(HistoryRowsWindow, ReprintLoadsTheRowAndFindsItsSenderByName)
{
    // At least three senders are needed, so that the second and third can stand apart.
    ASSERT_GE(senders()->topLevelItemCount(), 3);
    const QString second = senders()->topLevelItem(1)->text(1);
    const QString third = senders()->topLevelItem(2)->text(1);
    // This row's sender name matches no sender in the list.
    const int renamed = addRow(
        {QStringLiteral("namae1"), QStringLiteral("zipcode"), QStringLiteral("address1"),
         QStringLiteral("itemname1"), QStringLiteral("snamae1"), QStringLiteral("arrivedate")},
        {QStringLiteral("佐藤"), QStringLiteral("1000005"), QStringLiteral("東京都千代田区"),
         QStringLiteral("りんご"), QStringLiteral("旧社名"), QStringLiteral("/3/15")});
    // The third sender's name with a leading blank, which the lookup is expected to ignore.
    const int known = addRow({QStringLiteral("namae1"), QStringLiteral("snamae1")},
                             {QStringLiteral("鈴木"), QStringLiteral(" ") + third});
    // The second sender is selected beforehand; an unmatched reprint must leave it selected and
    // composed.
    clickIndex(senders(), senders()->model()->index(1, 1));

    selectRow(renamed);
    ASSERT_TRUE(withDialog<DataEditDialog>(
        [&] { mWindow.findChild<QAbstractButton *>(QStringLiteral("Button6"))->click(); },
        [&](DataEditDialog &dialog) {
            EXPECT_EQ(child(dialog, "x_namae")->text(), QStringLiteral("佐藤"));
            // Both tab controls are expected back on their first page.
            EXPECT_EQ(pages("PageControl1")->currentIndex(), 0);
            EXPECT_EQ(pages("PageControl2")->currentIndex(), 0);
        }));
    // The not-found message is prefixed with the sender group box's title.
    const QString caption = mWindow.findChild<QGroupBox *>(QStringLiteral("companylist"))->title();
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList{caption + QStringLiteral("[旧社名]が見つかりません。")});
    const QStringList waybill = mWindow.session().singleData;
    EXPECT_EQ(waybill.value(L::Name), QStringLiteral("佐藤"));
    EXPECT_EQ(waybill.value(L::ItemName1), QStringLiteral("りんご"));
    EXPECT_EQ(waybill.value(L::ArriveDate), QStringLiteral("/3/15"));
    EXPECT_EQ(waybill.value(L::SenderName), second);
    // The single data file written by the reprint carries the second sender too.
    EXPECT_EQ(SingleDataFile::read(folders().singleDataFile())->value(L::SenderName), second);

    // A name found, blanks aside, is selected and composed.
    mDialogs.clearShown();
    selectRow(known);
    // This time the reprint runs through the action rather than Button6.
    ASSERT_TRUE(withDialog<DataEditDialog>(
        [&] { mWindow.actions().action(QStringLiteral("ActionRirekiPrint"))->trigger(); },
        [](DataEditDialog &) {}));
    EXPECT_TRUE(mDialogs.shownTexts().isEmpty());
    ASSERT_NE(senders()->currentItem(), nullptr);
    EXPECT_EQ(senders()->currentItem()->text(1), third);
    EXPECT_EQ(mWindow.session().singleData.value(L::SenderName), third);
}

// A row whose destination has been deleted since opens the destination dialog
// for a new destination; one whose destination exists opens it for a change.
TEST_F(HistoryRowsWindow, CopyToTheAddressBookFillsTheDestinationDialog)
{
    // A destination that stays in the address book; its ID is read back as kept.
    ASSERT_EQ(dbExec(mDialogs, folders().addressDbPath(),
                     QStringLiteral("INSERT INTO address(NAMAE1) VALUES('残る宛先')")),
              1);
    QStringList rows;
    dbQuery(rows, folders().addressDbPath(), QStringLiteral("SELECT max(ID) FROM address"));
    const QString kept = rows.value(0).section(u';', 0, 0);
    const QString sender = senders()->topLevelItem(1)->text(1);
    const QStringList columns{QStringLiteral("userid"),   QStringLiteral("namae1"),
                              QStringLiteral("zipcode"),  QStringLiteral("address1"),
                              QStringLiteral("address2"), QStringLiteral("tel"),
                              QStringLiteral("snamae1")};
    // userid 999 points at no destination, and the dialog is expected in add mode for it.
    const int deleted =
        addRow(columns, {QStringLiteral("999"), QStringLiteral("田中"), QStringLiteral("1000005"),
                         QStringLiteral("東京都千代田区丸の内"), QStringLiteral("1-1"),
                         QStringLiteral("03-1234-5678"), sender});
    // This row points at the kept destination, with an address lacking a prefecture.
    const int existing = addRow(columns, {kept, QStringLiteral("残る宛先"), QString(),
                                          QStringLiteral("丸の内"), QString(), QString(), sender});

    // The missing destination opens in add mode with no ID, its address split into area and city.
    // The existing one opens in change mode with its ID, and an empty area because its address has
    // no prefecture.
    const struct
    {
        int id;
        QString mode;
        QString destinationId;
        QString area;
        QString city;
    } cases[] = {
        {deleted, QStringLiteral("追加"), QString(), QStringLiteral("東京都"),
         QStringLiteral("千代田区丸の内")},
        {existing, QStringLiteral("修正"), kept, QString(), QStringLiteral("丸の内")},
    };
    for (const auto &c : cases) {
        selectRow(c.id);
        ASSERT_TRUE(withDialog<CustomerEditDialog>(
            [&] { mWindow.findChild<QAbstractButton *>(QStringLiteral("Button7"))->click(); },
            [&](CustomerEditDialog &dialog) {
                EXPECT_EQ(dialog.statusText(0), c.mode);
                EXPECT_EQ(dialog.statusText(1), c.destinationId);
                // Status field 2 reads "rireki" in both cases.
                EXPECT_EQ(dialog.statusText(2), QStringLiteral("rireki"));
                EXPECT_EQ(child<QComboBox>(dialog, "area")->currentText(), c.area);
                EXPECT_EQ(child(dialog, "city")->text(), c.city);
                const QTreeWidgetItem *chosen =
                    child<QTreeWidget>(dialog, "companylist")->currentItem();
                ASSERT_NE(chosen, nullptr);
                // The dialog's company list must select the sender the row was printed with.
                EXPECT_EQ(chosen->text(1), sender);
            }))
            << c.id;
    }
    EXPECT_TRUE(mDialogs.shownTexts().isEmpty());
}

// Opens history row 1 in the edit dialog, lets edit change it, saves, and
// reads the row back.
std::optional<HistoryEntry> editAndSave(HistoryDesk &desk,
                                        const std::function<void(RirekiEditDialog &)> &edit)
{
    // The dialog lives on the stack. The timer fires inside openRow's modal loop, lets edit work,
    // clicks save, and rejects the dialog if it stayed open, in which case openRow does not return
    // Accepted.
    RirekiEditDialog dialog(desk.session);
    QTimer::singleShot(0, &dialog, [&] {
        edit(dialog);
        dialog.findChild<QAbstractButton *>(QStringLiteral("operate_btn"))->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    // Row 1 is read back from the database once the dialog has closed.
    EXPECT_EQ(dialog.openRow(1), QDialog::Accepted);
    return HistoryEntry::read(desk.session.folders().membersDbPath(), 1);
}

// Edition 30 keeps its cash-on-delivery amount in daibiki, and a time slot its
// list does not offer (another edition's) stays as it was recorded.
TEST(RirekiEditDialogAlone, CashOnDeliveryAmountAndAnUnlistedTimeSlotSurviveASave)
{
    HistoryDesk desk(30);
    desk.add({30, "2024-06-02", "井川", "沖縄県", "098-1-1", "", "", "酒", "", "", "5000"});
    // The stored slot is not one of edition 30's entries, so the combo is expected to show no
    // entry, index -1.
    SQLiteDatabase(desk.session.folders().membersDbPath())
        .execSQL(QStringLiteral("UPDATE sender SET timeselect='20時～21時'"));
    const std::optional<HistoryEntry> entry = editAndSave(desk, [](RirekiEditDialog &dialog) {
        auto *amount = dialog.findChild<QLineEdit *>(QStringLiteral("z_kingaku"));
        EXPECT_EQ(amount->text(), QStringLiteral("5000"));
        EXPECT_TRUE(amount->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("kingakuLabel"))->text(),
                  QStringLiteral("代金引換額"));
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("timeSelect"))->currentIndex(), -1);
    });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value(QStringLiteral("daibiki")), QStringLiteral("5000"));
    // The amount goes to daibiki only, leaving uriage empty.
    EXPECT_TRUE(entry->value(QStringLiteral("uriage")).isEmpty());
    EXPECT_EQ(entry->value(QStringLiteral("timeselect")), QStringLiteral("20時～21時"));
}

// Whatever an edition's form prints from a label can be corrected in the
// history: the time slot (also taken off with the empty entry), the count,
// the amount to collect and the shipping date.
TEST(RirekiEditDialogAlone, EachEditionEditsWhatItsFormPrints)
{
    // listedSlots holds the combo entries after the leading empty one. An empty listedSlots means
    // the edition shows no slot box at all.
    const struct
    {
        int edition;
        const char *storedSlot;
        const char *listedSlots; // the entries after the empty one, joined by "|"
        bool count, amount, sendDate;
    } cases[] = {
        {10, "", "", false, true, false},
        {20, "午前中", "午前中|12時～14時|14時～16時|16時～18時|18時～20時|20時～21時|希望しない",
         false, false, false},
        {30, "午前中", "指定なし|午前中|14時～16時|16時～18時|18時～20時|19時～21時", false, true,
         false},
        {40, "", "", true, false, false},
        {50, "10時～12時", "10時～12時|12時～14時|14時～16時|16時～18時|18時～20時|希望なし", true,
         false, true},
        {60, "", "", true, true, false},
    };
    for (const auto &c : cases) {
        HistoryDesk desk(c.edition);
        // Every case stores a label dated 2026-12-01 with arrival /12/20, then sets its stored
        // slot.
        desk.add(
            {c.edition, "2026-12-01", "井川", "沖縄県", "098-1-1", "/12/20", "", "酒", "", "", ""});
        SQLiteDatabase(desk.session.folders().membersDbPath())
            .execSQL(QStringLiteral("UPDATE sender SET timeselect=?"),
                     {QString::fromUtf8(c.storedSlot)});
        const std::optional<HistoryEntry> entry = editAndSave(desk, [&](RirekiEditDialog &dialog) {
            const auto shown = [&](const char *name) {
                return dialog.findChild<QWidget *>(QString::fromLatin1(name))->isVisibleTo(&dialog);
            };
            auto *slotBox = dialog.findChild<QComboBox *>(QStringLiteral("timeSelect"));
            QStringList entries;
            for (int i = 0; i < slotBox->count(); ++i)
                entries.append(slotBox->itemText(i));
            const QString listed = QString::fromUtf8(c.listedSlots);
            // '|' followed by the list, split on '|', gives the empty first entry and then the
            // listed ones: "|a|b" becomes {"", "a", "b"}.
            EXPECT_EQ(entries,
                      listed.isEmpty() ? QStringList() : QString(u'|' + listed).split(u'|'))
                << c.edition;
            EXPECT_EQ(shown("timeSelect"), !listed.isEmpty()) << c.edition;
            EXPECT_EQ(shown("z_num1"), c.count) << c.edition;
            EXPECT_EQ(shown("z_kingaku"), c.amount) << c.edition;
            EXPECT_EQ(shown("s_senddate"), c.sendDate) << c.edition;
            EXPECT_EQ(shown("s_day"), c.edition != 10) << c.edition;
            if (!listed.isEmpty()) {
                EXPECT_EQ(slotBox->currentText(), QString::fromUtf8(c.storedSlot)) << c.edition;
                // Choosing the empty first entry takes the slot off, so every edition is expected
                // to save an empty timeselect.
                slotBox->setCurrentIndex(0);
            }
            if (c.sendDate) {
                // Where the send date can be edited, it shows the stored 2026-12-01 and is moved
                // to the 3rd.
                auto *date = dialog.findChild<QDateEdit *>(QStringLiteral("s_senddate"));
                EXPECT_EQ(date->date(), QDate(2026, 12, 1));
                date->setDate(QDate(2026, 12, 3));
            }
            // Setting the day to 24 turns arrivedate /12/20 into /12/24, even for edition 10,
            // whose day field is hidden.
            dialog.findChild<QLineEdit *>(QStringLiteral("s_day"))->setText(QStringLiteral("24"));
        });
        ASSERT_TRUE(entry) << c.edition;
        EXPECT_EQ(entry->value(QStringLiteral("timeselect")), QString()) << c.edition;
        EXPECT_EQ(entry->value(QStringLiteral("senderdate")),
                  c.sendDate ? QStringLiteral("2026-12-03") : QStringLiteral("2026-12-01"))
            << c.edition;
        EXPECT_EQ(entry->value(QStringLiteral("arrivedate")), QStringLiteral("/12/24"))
            << c.edition;
    }
}

// Both postal codes of a history row take a whole code typed into their first field.
TEST(RirekiEditDialogAlone, AWholePostalCodeInTheFirstFieldIsSplitAndSaved)
{
    HistoryDesk desk(40);
    desk.add({40, "2024-06-02", "井川", "沖縄県", "098-1-1", "", "", "酒", "", "", ""});
    const std::optional<HistoryEntry> entry = editAndSave(desk, [](RirekiEditDialog &dialog) {
        const auto field = [&](const char *name) {
            return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
        };
        // Both postal pairs of the dialog are checked in turn, each starting from an empty first
        // field.
        for (const auto &[first, second] :
             {std::pair{"x_YUBIN1", "x_YUBIN2"}, std::pair{"y_yubin1", "y_yubin2"}}) {
            field(first)->clear();
            // Full-width digits and dash typed key by key into the first field end up as 100 and
            // 0005 across the two fields.
            typeText(field(first), QStringLiteral("１００－０００５"));
            EXPECT_EQ(field(first)->text(), QStringLiteral("100")) << first;
            EXPECT_EQ(field(second)->text(), QStringLiteral("0005")) << first;
        }
    });
    ASSERT_TRUE(entry);
    // Each pair is saved joined without its hyphen, as 1000005.
    EXPECT_EQ(entry->value(QStringLiteral("zipcode")), QStringLiteral("1000005"));
    EXPECT_EQ(entry->value(QStringLiteral("szipcode")), QStringLiteral("1000005"));
}

} // namespace
