/*
 * Drives CustomerEditDialog as a clerk would, finding its widgets by object name, answering
 * message boxes through ScriptedDialogs, and reading the address and memberitem rows it writes to
 * databases in a temporary folder. The fixture builds the address, members and postal-code
 * databases, four senders, and the postal guide and phrase dialogs once; useEdition then builds a
 * Session and a dialog for one edition. withDialog queues a test's actions on a zero timer before
 * the modal opening runs, so they act inside the dialog's own event loop. A parameterised suite
 * covers the layout and the stored settings that differ by edition.
 */
#include "core/store/ZipTestTable.h"

#include "addressbook/CustomerEditDialog.h"
#include "addressbook/PhraseListDialog.h"
#include "addressbook/SenderTree.h"
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "support/FileLock.h"
#include "support/FullDisk.h"
#include "support/ViewInput.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class CustomerEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName(QStringLiteral("送り状印刷ソフト・ドレイモ版"));
        // Database and install folders are both the temporary folder, so every database path the
        // session derives lands inside it.
        mFolders.database = mDir.path();
        mFolders.install = mDir.path();
        createAddressDb(mFolders.addressDbPath());
        createMembersDb(mFolders.membersDbPath());
        // Later cases rely on these rows resolving 1000005 and 1000001 to addresses in Chiyoda,
        // Tokyo, and on 9999999 being absent.
        writeZipTable(mFolders.zipDbPath(), sampleZipRows());
        // Senders get ids "1" to "4" and names 会社名1 to 会社名4; the history test finds 会社名2 by name.
        for (int id = 1; id <= 4; ++id)
            mSenders.addSender(QString::number(id), QStringLiteral("会社名%1").arg(id));
        // The guide and phrase dialogs are built once and passed by reference to every dialog
        // useEdition creates, so they must outlive each of them.
        mGuide = std::make_unique<ZipGuideDialog>(mDialogs, mFolders.zipDbPath(), mDir.path());
        mPhrases = std::make_unique<PhraseListDialog>(mDialogs, mFolders.membersDbPath());
        useEdition(40);
    }

    void useEdition(int code)
    {
        // The old dialog is destroyed before the Session it was built with is replaced.
        mDialog.reset();
        mSession = std::make_unique<Session>(Editions::byCode(code), mFolders, mDialogs);
        mDialog = std::make_unique<CustomerEditDialog>(*mSession, *mGuide, *mPhrases);
        mDialog->setSenderSource(&mSenders);
        // mListReads counts addressBookChanged emissions; the tests expect one for each successful
        // save or delete and none for a refused save.
        QObject::connect(mDialog.get(), &CustomerEditDialog::addressBookChanged,
                         [this] { ++mListReads; });
    }

    template <typename T = QLineEdit> T *child(const char *name) const
    {
        // The names must match the dialog's object names; findChild gives null otherwise, and the
        // helpers below dereference the result.
        return mDialog->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *field(const char *name) const { return child(name); }
    // isHidden rather than isVisible: outside withDialog the dialog is not shown, so isVisible
    // would be false for every child, whereas isHidden reflects only the widget's own show or
    // hide.
    bool shown(const char *name) const { return !child<QWidget>(name)->isHidden(); }
    void click(const char *button) { child<QPushButton>(button)->click(); }

    // Runs open, which shows the dialog modally, and works it with act; a
    // dialog still open afterwards is cancelled.
    int withDialog(const std::function<int()> &open, const std::function<void()> &act)
    {
        bool acted = false;
        // With the dialog as context, the lambda runs once the modal loop started by open
        // processes events; cancelling a dialog left open makes open return, so the test cannot
        // hang.
        QTimer::singleShot(0, mDialog.get(), [&] {
            acted = true;
            act();
            if (mDialog->isVisible())
                click("cancelButton");
        });
        const int result = open();
        // Catches an opening that returned without ever entering its loop, whose checks would
        // otherwise silently not run.
        EXPECT_TRUE(acted);
        return result;
    }

    QStringList query(const QString &path, const QString &sql)
    {
        QStringList rows;
        // Each row comes back as its columns each followed by a semicolon, as the expected strings
        // below show.
        dbQuery(rows, path, sql);
        return rows;
    }
    QStringList addressRows()
    {
        return query(mFolders.addressDbPath(),
                     QStringLiteral("SELECT ID,NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING,"
                                    "TEL,NOTES FROM address ORDER BY ID"));
    }
    QStringList memberRows()
    {
        return query(mFolders.membersDbPath(),
                     QStringLiteral("SELECT userid,kind,companyID,uriage,itemname1,itemname2,"
                                    "itemname3,itemname4,itemname5,arrivedate,timeselect,daibiki,"
                                    "num,kg,charge,hoken,notes FROM memberitem ORDER BY userid"));
    }

    QTemporaryDir mDir;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
    SenderTree mSenders;
    std::unique_ptr<ZipGuideDialog> mGuide;
    std::unique_ptr<PhraseListDialog> mPhrases;
    std::unique_ptr<Session> mSession;
    std::unique_ptr<CustomerEditDialog> mDialog;
    int mListReads = 0;
};

// One edition's expected layout and stored settings.
struct EditionCase
{
    int edition;
    const char *heading;
    const char *senderBox;
    const char *firstItemLabel;
    bool amountShown;
    bool countShown;
    bool insuredShown;
    // Entries in the time-slot list; 0 means the list is hidden and empty.
    int timeSlots;
    const char *storedSettings; // after typing a date, amount 1500, count 2, insured 3000 and
                                // choosing entry 1: what the edition shows
};

class CustomerEditEditions : public CustomerEditTest,
                             public ::testing::WithParamInterface<EditionCase>
{};

TEST_P(CustomerEditEditions, AddsEditsAndDeletesADestination)
{
    const EditionCase &e = GetParam();
    useEdition(e.edition);
    EXPECT_EQ(child<QLabel>("Label4")->text(), QString::fromUtf8(e.heading));
    // A payment slip's payer is no destination.
    EXPECT_EQ(child<QGroupBox>("addressGroup")->title(),
              e.edition == 10 ? QStringLiteral("ご依頼人") : QStringLiteral("お届け先"));
    EXPECT_EQ(child<QGroupBox>("companyBox")->title(), QString::fromUtf8(e.senderBox));
    EXPECT_EQ(child<QLabel>("goodsLabel1")->text(), QString::fromUtf8(e.firstItemLabel));
    EXPECT_EQ(shown("z_kingaku"), e.amountShown);
    EXPECT_EQ(shown("z_num1"), e.countShown);
    EXPECT_EQ(shown("z_value"), e.insuredShown);
    EXPECT_EQ(shown("timeSelect"), e.timeSlots > 0);
    EXPECT_EQ(child<QComboBox>("timeSelect")->count(), e.timeSlots);
    // The first entry is empty, so choosing it clears a slot rather than picking one.
    if (e.timeSlots > 0)
        EXPECT_EQ(child<QComboBox>("timeSelect")->itemText(0), QString()) << "takes a slot off";
    // No edition shows a year field, which is why stored dates start with "/", as in "/12/24".
    EXPECT_FALSE(shown("s_year"));
    // The fifth item line appears only in edition 10.
    EXPECT_EQ(shown("z_goods5"), e.edition == 10);
    // The area list holds the 47 prefectures whatever the edition.
    EXPECT_EQ(child<QComboBox>("area")->count(), 47);

    // New: typed as a user does, the postal code with a hyphen and Enter.
    const int added = withDialog(
        [&] { return mDialog->openNew(QStringLiteral("3")); },
        [&] {
            // Status 0 is the mode, "追加" for a new destination; status 1 is the destination id,
            // empty until one is saved.
            EXPECT_EQ(mDialog->statusText(0), QStringLiteral("追加"));
            EXPECT_EQ(mDialog->statusText(1), QString());
            EXPECT_FALSE(child<QPushButton>("deleteButton")->isEnabled());
            // The sender id passed to openNew is selected in the sender tree.
            EXPECT_EQ(child<SenderTree>("companylist")->selectedId(), QStringLiteral("3"));
            typeText(field("namae1"), QStringLiteral("山田"));
            typeText(field("namae2"), QStringLiteral("太郎"));
            // A hyphenated code typed whole into the first field is split into 100 and 0005 when
            // Enter is pressed in the second, and its lookup fills 東京都, 千代田区 and 丸の内, as the
            // stored row shows.
            typeText(field("zipcode1"), QStringLiteral("100-0005"));
            pressKey(field("zipcode2"), Qt::Key_Return);
            typeText(field("building"), QStringLiteral("ビル1F"));
            typeText(field("tel1"), QStringLiteral("03"));
            typeText(field("tel2"), QStringLiteral("1234"));
            typeText(field("tel3"), QStringLiteral("5678"));
            typeText(field("z_goods1"), QStringLiteral("りんご"));
            typeText(field("s_Month"), QStringLiteral("12"));
            typeText(field("s_day"), QStringLiteral("24"));
            typeText(field("z_kingaku"), QStringLiteral("1500"));
            typeText(field("z_num1"), QStringLiteral("2"));
            typeText(field("z_value"), QStringLiteral("3000"));
            // Index -1 leaves nothing chosen in editions whose list is empty.
            child<QComboBox>("timeSelect")->setCurrentIndex(e.timeSlots > 0 ? 1 : -1);
            child<QPlainTextEdit>("notes")->setPlainText(QStringLiteral("置き配\n不可"));
            click("saveButton");
        });
    EXPECT_EQ(added, QDialog::Accepted);
    EXPECT_EQ(mListReads, 1);
    // The postal code is stored as seven digits without a hyphen, the three telephone fields are
    // joined with hyphens, and the remark keeps its line break.
    EXPECT_EQ(addressRows(),
              QStringList{"1;山田;太郎;1000005;東京都;千代田区;丸の内;ビル1F;03-1234-5678;"
                          "置き配\n不可;"});
    // The same typing stores different columns per edition; the parameter list shows which ones.
    EXPECT_EQ(memberRows(), QStringList{QString::fromUtf8(e.storedSettings)});

    // Edit: the stored values come back; a changed name is saved over them.
    withDialog([&] { return mDialog->openEdit(1); },
               [&] {
                   EXPECT_EQ(mDialog->statusText(0), QStringLiteral("修正"));
                   EXPECT_EQ(mDialog->statusText(1), QStringLiteral("1"));
                   EXPECT_TRUE(child<QPushButton>("deleteButton")->isEnabled());
                   EXPECT_EQ(field("zipcode1")->text(), QStringLiteral("100"));
                   EXPECT_EQ(field("zipcode2")->text(), QStringLiteral("0005"));
                   EXPECT_EQ(child<QComboBox>("area")->currentText(), QStringLiteral("東京都"));
                   EXPECT_EQ(field("tel2")->text(), QStringLiteral("1234"));
                   EXPECT_EQ(field("z_goods1")->text(), QStringLiteral("りんご"));
                   // Edition 10 stores no date, so the day comes back empty there.
                   EXPECT_EQ(field("s_day")->text(),
                             e.edition == 10 ? QString() : QStringLiteral("24"));
                   EXPECT_EQ(field("z_kingaku")->text(),
                             e.amountShown ? QStringLiteral("1500") : QString());
                   EXPECT_EQ(child<SenderTree>("companylist")->selectedId(), QStringLiteral("3"));
                   // Selecting everything makes the typed name replace the old one instead of
                   // being inserted into it.
                   field("namae1")->selectAll();
                   typeText(field("namae1"), QStringLiteral("佐藤"));
                   click("saveButton");
               });
    EXPECT_TRUE(addressRows().value(0).startsWith(QStringLiteral("1;佐藤;太郎;")));
    // The settings row is unchanged by a save that altered only the name.
    EXPECT_EQ(memberRows(), QStringList{QString::fromUtf8(e.storedSettings)});
    EXPECT_EQ(mListReads, 2);

    // Closing emptied the dialog.
    EXPECT_EQ(field("namae1")->text(), QString());
    // Closing also clears the id status, so the next opening starts clean.
    EXPECT_EQ(mDialog->statusText(1), QString());

    // Delete, after the confirmation; the settings row stays.
    mDialogs.queueAnswer(true);
    withDialog([&] { return mDialog->openEdit(1); }, [&] { click("deleteButton"); });
    EXPECT_EQ(addressRows(), QStringList());
    // Deleting removes only the address row; its memberitem row remains.
    EXPECT_EQ(memberRows().size(), 1);
    EXPECT_EQ(mListReads, 3);
}

// The columns run userid, kind, companyID, uriage, five item names, arrivedate, timeselect,
// daibiki, num, kg, charge, hoken, notes. The amount 1500 goes to uriage in 10 and to daibiki in
// 30 and 60. Only 40 and 60 keep count 2 and insured 3000. Only 30 stores slot 1, 指定なし. Edition 10
// stores no date.
INSTANTIATE_TEST_SUITE_P(
    Editions, CustomerEditEditions,
    ::testing::Values(EditionCase{10, "ご依頼人編集", "加入者名", "通信欄1", true, false, false, 0,
                                  "1;10;3;1500;りんご;;;;;;;;;;;;置き配\n不可;"},
                      EditionCase{30, "お届け先編集", "ご依頼主", "品名1", true, false, false, 7,
                                  "1;30;3;;りんご;;;;;/12/24;指定なし;1500;;;;;置き配\n不可;"},
                      EditionCase{40, "お届け先編集", "ご依頼主", "品名1", false, true, true, 0,
                                  "1;40;3;;りんご;;;;;/12/24;;;2;;;3000;置き配\n不可;"},
                      EditionCase{60, "お届け先編集", "ご依頼主", "品名1", true, true, true, 0,
                                  "1;60;3;;りんご;;;;;/12/24;;1500;2;;;3000;置き配\n不可;"}));

// A destination saved unchanged keeps every setting the dialog does not show
// in its edition (a cash-on-delivery amount, a weight, a time-slot label its
// list lacks); the empty time-slot entry takes a chosen slot off.
TEST_F(CustomerEditTest, SavingKeepsWhatTheEditionDoesNotShowAndClearsATimeSlot)
{
    // %1 is the edition; charge stays empty because the insert below leaves it out.
    const QString stored =
        QStringLiteral("1;%1;2;700;一;二;三;四;五;2026/12/20;午前中;5000;3;9;;800;メモ;");
    // Covers editions 20 and 50 as well, which the parameterised suite does not.
    for (int edition : {10, 20, 30, 40, 50, 60}) {
        useEdition(edition);
        // Both tables are emptied so each edition starts from the same single destination with id
        // 1.
        dbExec(mDialogs, mFolders.addressDbPath(), QStringLiteral("DELETE FROM address"));
        dbExec(mDialogs, mFolders.membersDbPath(), QStringLiteral("DELETE FROM memberitem"));
        dbExec(mDialogs, mFolders.addressDbPath(),
               QStringLiteral("INSERT INTO address(ID,NAMAE1,NOTES) VALUES(1,'山田','メモ')"));
        dbExec(mDialogs, mFolders.membersDbPath(),
               QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,uriage,itemname1,"
                              "itemname2,itemname3,itemname4,itemname5,arrivedate,timeselect,"
                              "daibiki,num,kg,hoken,notes) VALUES(1,%1,2,'700','一','二','三','四',"
                              "'五','2026/12/20','午前中','5000','3','9','800','メモ')")
                   .arg(edition));
        // An unchanged save must write back the row exactly, including the columns this edition
        // hides.
        withDialog([&] { return mDialog->openEdit(1); }, [&] { click("saveButton"); });
        EXPECT_EQ(memberRows(), QStringList{stored.arg(edition)}) << edition;

        auto *slotBox = child<QComboBox>("timeSelect");
        // Editions without a slot list have nothing to clear, so they skip the second half.
        if (slotBox->count() == 0)
            continue;
        withDialog([&] { return mDialog->openEdit(1); },
                   [&] {
                       // Entry 0 is the empty one; the only change expected is 午前中 leaving the
                       // row.
                       slotBox->setCurrentIndex(0);
                       click("saveButton");
                   });
        EXPECT_EQ(memberRows(),
                  QStringList{stored.arg(edition).replace(QStringLiteral("午前中"), QString())})
            << edition;
    }
}

// A label prints both name lines as one, and the history keeps that line:
// copied back over the destination, the second line stays its own.
TEST_F(CustomerEditTest, HistoryNameOverADestinationKeepsItsSecondLine)
{
    // Where the printed line is the stored two lines run together, it splits back into them;
    // otherwise it becomes namae1 and the stored namae2 stays; with no stored destination it all
    // goes into namae1.
    const struct
    {
        const char *storedNamae1, *storedNamae2; // null: no such destination
        const char *printed;
        const char *namae1, *namae2;
    } cases[] = {
        {"山田商店", "山田太郎様", "山田商店山田太郎様", "山田商店", "山田太郎様"},
        {"山田商店", "山田太郎様", "鈴木商店", "鈴木商店", "山田太郎様"}, // renamed since
        {"山田太郎", "", "山田太郎", "山田太郎", ""},
        {"様", "様", "様", "様", "様"}, // a name that is only the second line
        {nullptr, nullptr, "山田商店山田太郎様", "山田商店山田太郎様", ""},
    };
    for (const auto &c : cases) {
        // Each case starts from an empty table, so a null stored name leaves no destination with
        // id 1.
        dbExec(mDialogs, mFolders.addressDbPath(), QStringLiteral("DELETE FROM address"));
        if (c.storedNamae1) {
            dbExec(mDialogs, mFolders.addressDbPath(),
                   QStringLiteral("INSERT INTO address(ID,NAMAE1,NAMAE2) VALUES(1,'%1','%2')")
                       .arg(QString::fromUtf8(c.storedNamae1), QString::fromUtf8(c.storedNamae2)));
        }
        DestinationPrefill prefill;
        // Id 1 is the row inserted above when the case has one.
        prefill.destinationId = QStringLiteral("1");
        prefill.address.namae1 = QString::fromUtf8(c.printed);
        withDialog([&] { return mDialog->openFromHistory(prefill); },
                   [&] {
                       EXPECT_EQ(field("namae1")->text(), QString::fromUtf8(c.namae1)) << c.printed;
                       EXPECT_EQ(field("namae2")->text(), QString::fromUtf8(c.namae2)) << c.printed;
                   });
    }
}

TEST_F(CustomerEditTest, PostalCodesAreTakenAsTheirSevenDigits)
{
    struct Case
    {
        const char *first;
        const char *second;
        int key;
        const char *zip1, *zip2, *area, *city, *location;
        bool notice;
    };
    // Full-width digits become ASCII, and a hyphen or a trailing space is dropped before the code
    // is split three and four. Return, Enter and Tab in the second field all trigger the lookup.
    const Case cases[] = {
        {"100-0005", "", Qt::Key_Return, "100", "0005", "東京都", "千代田区", "丸の内", false},
        {"１０００００５", "", Qt::Key_Tab, "100", "0005", "東京都", "千代田区", "丸の内", false},
        {"１００", "０００５", Qt::Key_Enter, "100", "0005", "東京都", "千代田区", "丸の内", false},
        {"100 ", "0001", Qt::Key_Return, "100", "0001", "東京都", "千代田区", "千代田", false},
        // Not in the table: the address is emptied.
        {"999", "9999", Qt::Key_Return, "999", "9999", "", "", "", false},
        // Not seven digits: a notice, and nothing is changed.
        {"100-000", "", Qt::Key_Return, "100-000", "", "北海道", "前の市", "前の町", true},
        {"100", "00051", Qt::Key_Tab, "100", "00051", "北海道", "前の市", "前の町", true},
    };
    for (const Case &c : cases) {
        // Clearing keeps shownTexts to this case's messages, so value(0) looks only at this case's
        // notice.
        mDialogs.clearShown();
        withDialog([&] { return mDialog->openNew(QString()); },
                   [&] {
                       // Entry 0 is 北海道; together with the city and location set next, it shows
                       // whether a case left the address untouched.
                       child<QComboBox>("area")->setCurrentIndex(0);
                       field("city")->setText(QStringLiteral("前の市"));
                       field("location")->setText(QStringLiteral("前の町"));
                       typeText(field("zipcode1"), QString::fromUtf8(c.first));
                       typeText(field("zipcode2"), QString::fromUtf8(c.second));
                       pressKey(field("zipcode2"), c.key);
                       EXPECT_EQ(field("zipcode1")->text(), QString::fromUtf8(c.zip1)) << c.first;
                       EXPECT_EQ(field("zipcode2")->text(), QString::fromUtf8(c.zip2)) << c.first;
                       EXPECT_EQ(child<QComboBox>("area")->currentText(), QString::fromUtf8(c.area))
                           << c.first;
                       EXPECT_EQ(field("city")->text(), QString::fromUtf8(c.city)) << c.first;
                       EXPECT_EQ(field("location")->text(), QString::fromUtf8(c.location))
                           << c.first;
                   });
        // value(0) gives an empty QString when nothing was shown, which does not start with the
        // notice text, so told is false.
        const bool told = mDialogs.shownTexts().value(0).startsWith(
            QStringLiteral("郵便番号は7桁の数字で入力してください。"));
        EXPECT_EQ(told, c.notice) << c.first;
    }
}

TEST_F(CustomerEditTest, LeavingTheCodeFillsOnlyAnEmptyAddress)
{
    withDialog([&] { return mDialog->openNew(QString()); },
               [&] {
                   // The window has to be active for focus changes to deliver focus events, which
                   // is what triggers the lookup when the field is left.
                   QApplication::setActiveWindow(mDialog.get());
                   // The full-width first part is normalised to 100 when the field is left.
                   field("zipcode1")->setText(QStringLiteral("１００"));
                   field("zipcode2")->setText(QStringLiteral("0005"));
                   field("zipcode2")->setFocus();
                   // Moving focus from the second part to another field is what fills the address,
                   // with no key pressed.
                   field("building")->setFocus();
                   QApplication::processEvents();
                   EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区"));
                   EXPECT_EQ(field("zipcode1")->text(), QStringLiteral("100"));

                   // A city typed by hand counts as an address, so the next code leaves it
                   // untouched.
                   field("city")->setText(QStringLiteral("手入力"));
                   field("zipcode2")->setText(QStringLiteral("0001"));
                   field("zipcode2")->setFocus();
                   field("building")->setFocus();
                   QApplication::processEvents();
                   EXPECT_EQ(field("city")->text(), QStringLiteral("手入力"));
               });
}

TEST_F(CustomerEditTest, AFailedSettingsWriteSavesNothingAndKeepsTheDialogOpen)
{
    // The trigger makes every insert into memberitem fail; dbExec gives 1 when the statement ran.
    ASSERT_EQ(dbExec(mDialogs, mFolders.membersDbPath(),
                     QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON memberitem BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")),
              1);
    withDialog([&] { return mDialog->openNew(QString()); },
               [&] {
                   // An apostrophe and a semicolon in the name must not break the writing of the
                   // address.
                   typeText(field("namae1"), QStringLiteral("O'Hara;商店"));
                   click("saveButton");
                   EXPECT_TRUE(mDialog->isVisible());
                   EXPECT_EQ(field("namae1")->text(), QStringLiteral("O'Hara;商店"));
               });
    // A single message, and no address row either: a failed settings write leaves the address
    // table without the new row, and no change is signalled.
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{"ERROR"});
    EXPECT_EQ(addressRows(), QStringList());
    EXPECT_EQ(mListReads, 0);
}

// A save the files refuse for a reason the user can act on says which file
// and why, as the history does, and keeps what was typed for another try.
TEST_F(CustomerEditTest, ASaveRefusedByALockedFileOrAFullDiskSaysWhyAndKeepsTheValues)
{
    // Opens a new destination, saves, and expects the dialog still open with its values, one
    // message starting with the reason and naming the file on a line of its own between CRLF
    // breaks, no address row, and no change signal.
    const auto saveRefused = [&](const QString &reason, const QString &file) {
        mDialogs.clearShown();
        withDialog([&] { return mDialog->openNew(QString()); },
                   [&] {
                       typeText(field("namae1"), QStringLiteral("保存できない商店"));
                       typeText(field("z_goods1"), QStringLiteral("りんご"));
                       click("saveButton");
                       EXPECT_TRUE(mDialog->isVisible());
                       EXPECT_EQ(field("namae1")->text(), QStringLiteral("保存できない商店"));
                       EXPECT_EQ(field("z_goods1")->text(), QStringLiteral("りんご"));
                   });
        ASSERT_EQ(mDialogs.shownTexts().size(), 1);
        const QString text = mDialogs.shownTexts().first();
        EXPECT_TRUE(text.startsWith(reason)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + file + QStringLiteral("\r\n")))
            << text.toStdString();
        EXPECT_EQ(addressRows(), QStringList());
        EXPECT_EQ(mListReads, 0);
    };
    {
        // The lock holds a write transaction on the members database until the end of the block,
        // so the save meets a busy file; the scope releases it before the full-disk half.
        FileLock lock(mFolders.membersDbPath(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(lock.held());
        saveRefused(QStringLiteral("送付履歴のファイルを他のプログラムが使用しています。"),
                    mFolders.membersDbPath());
    }

    FullDisk disk;
    SKIP_WITHOUT_FULL_DISK(disk);
    // The databases move onto the full file system; useEdition builds a new Session with the
    // changed folders.
    mFolders.database = disk.filePath(QStringLiteral("database"));
    ASSERT_TRUE(QDir().mkpath(mFolders.database));
    createAddressDb(mFolders.addressDbPath());
    createMembersDb(mFolders.membersDbPath());
    useEdition(40);
    // Filled only after the databases exist, so the save, not their creation, meets the full disk,
    // and the message names the address database.
    disk.fill();
    saveRefused(QStringLiteral("ディスクがいっぱいです。"), mFolders.addressDbPath());
}

TEST_F(CustomerEditTest, EveryFieldKeepsApostrophesAndSemicolonsAndOnlyTheRemarksLineBreaks)
{
    withDialog([&] { return mDialog->openNew(QString()); },
               [&] {
                   // Every one-line field gets a CR LF inside it; z_kingaku is left out because
                   // edition 40 hides it.
                   for (const char *name :
                        {"namae1", "namae2", "city", "location", "building", "tel1", "tel2", "tel3",
                         "z_goods1", "z_goods2", "z_goods3", "z_goods4", "z_goods5", "s_Month",
                         "s_day", "z_num1", "z_value"})
                       field(name)->setText(QStringLiteral("a'b;\r\nc"));
                   child<QPlainTextEdit>("notes")->setPlainText(QStringLiteral("a'b;\nc"));
                   click("saveButton");
               });
    // CR and LF are removed from every one-line field, so "a'b;\r\nc" is stored as "a'b;c";
    // apostrophes and semicolons are kept, and the telephone parts are joined with hyphens.
    EXPECT_EQ(addressRows(), QStringList{"1;a'b;c;a'b;c;;;a'b;c;a'b;c;a'b;c;a'b;c-a'b;c-a'b;c;"
                                         "a'b;\nc;"});
    // The date is stored as "/month/day" with an empty year, and only the notes keep their line
    // break.
    EXPECT_EQ(memberRows(), QStringList{"1;40;;;a'b;c;a'b;c;a'b;c;a'b;c;a'b;c;/a'b;c/a'b;c;;;"
                                        "a'b;c;;;a'b;c;a'b;\nc;"});
}

TEST_F(CustomerEditTest, CancelChangesNothing)
{
    // The act only types, so withDialog's cancel is what closes the dialog.
    withDialog([&] { return mDialog->openNew(QString()); },
               [&] { typeText(field("namae1"), QStringLiteral("山田")); });
    EXPECT_EQ(addressRows(), QStringList());
    // Cancelling also empties the fields, so nothing typed carries into the next opening.
    EXPECT_EQ(field("namae1")->text(), QString());
}

// The dialog is kept between uses: each opening starts typing at the name,
// not on the button that closed it last time.
TEST_F(CustomerEditTest, EveryOpeningStartsAtTheFirstName)
{
    // Two new openings in a row, then one from history, so each starts after focus was left on the
    // cancel button.
    const std::function<int()> openings[] = {
        [&] { return mDialog->openNew(QString()); },
        [&] { return mDialog->openNew(QString()); },
        [&] { return mDialog->openFromHistory(DestinationPrefill()); },
    };
    for (const std::function<int()> &open : openings) {
        QWidget *focused = nullptr;
        withDialog(open, [&] {
            focused = mDialog->focusWidget();
            // Focus is moved to cancel, so the next opening has to move it back to the name.
            child<QPushButton>("cancelButton")->setFocus();
        });
        EXPECT_EQ(focused, field("namae1"));
    }
}

TEST_F(CustomerEditTest, HistoryValuesOpenTheDialogForANewOrTheStoredDestination)
{
    useEdition(30);
    DestinationPrefill prefill;
    // Id 7 is not stored, so the dialog opens in new mode with no id.
    prefill.destinationId = QStringLiteral("7"); // not in the address book
    prefill.address.namae1 = QStringLiteral("履歴太郎");
    prefill.address.zipcode = QStringLiteral("1000005");
    prefill.address.area = QStringLiteral("東京都");
    prefill.settings.daibiki = QStringLiteral("2500");
    prefill.settings.timeSelect = QStringLiteral("午前中");
    // The sender name is matched after its spaces are trimmed, so it selects sender 2.
    prefill.senderName = QStringLiteral(" 会社名2 ");
    withDialog([&] { return mDialog->openFromHistory(prefill); },
               [&] {
                   EXPECT_EQ(mDialog->statusText(0), QStringLiteral("追加"));
                   EXPECT_EQ(mDialog->statusText(1), QString());
                   // Status 2 marks an opening from history; the save clears it, as checked after
                   // the dialog closes.
                   EXPECT_EQ(mDialog->statusText(2), QStringLiteral("rireki"));
                   // The marker is the dialog's own bookkeeping, not for the clerk.
                   for (const QLabel *label : mDialog->findChildren<QLabel *>())
                       EXPECT_FALSE(label->text() == u"rireki" && label->isVisible());
                   EXPECT_EQ(field("zipcode2")->text(), QStringLiteral("0005"));
                   // In edition 30 the history's cash-on-delivery amount fills z_kingaku.
                   EXPECT_EQ(field("z_kingaku")->text(), QStringLiteral("2500"));
                   EXPECT_EQ(child<QComboBox>("timeSelect")->currentText(),
                             QStringLiteral("午前中"));
                   EXPECT_EQ(child<SenderTree>("companylist")->selectedId(), QStringLiteral("2"));
                   click("saveButton");
               });
    EXPECT_EQ(addressRows().size(), 1);
    EXPECT_EQ(mDialog->statusText(2), QString());

    // Id 1 is the destination the first save created, so this opening edits it.
    prefill.destinationId = QStringLiteral("1");
    prefill.address.namae1 = QStringLiteral("履歴花子");
    // A sender no longer in the tree leaves nothing selected, and the clerk is told which name was
    // not found.
    prefill.senderName = QStringLiteral("消えた会社");
    withDialog([&] { return mDialog->openFromHistory(prefill); },
               [&] {
                   EXPECT_EQ(mDialog->statusText(0), QStringLiteral("修正"));
                   EXPECT_EQ(mDialog->statusText(1), QStringLiteral("1"));
                   EXPECT_EQ(child<SenderTree>("companylist")->selectedId(), QString());
                   click("saveButton");
               });
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{"ご依頼主[消えた会社]が見つかりません。"});
    EXPECT_EQ(addressRows().size(), 1);
    // Still one row: the history values were saved over destination 1 rather than added.
    EXPECT_TRUE(addressRows().value(0).startsWith(QStringLiteral("1;履歴花子;")));
}

} // namespace
