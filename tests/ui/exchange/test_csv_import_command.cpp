/*
 * Runs the main window's CSV import command against a shell script installed as the external CSV
 * editor. The script records its argument, waits, then writes given rows into csvImport.tmp of the
 * conf folder named by that argument. The command reads that file, asks through ScriptedDialogs
 * whether same-name people become separate records, stores destinations in the address database
 * and shows a summary. Tests check the database through SQL, the shown texts, the session's
 * running flag and an open order list.
 */
#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "orders/OrderHandOver.h"
#include "store/SQLiteDatabase.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A stand-in for the CSV editor: it records its argument and, after a
// moment, leaves the given lines in the temporary file of the conf folder
// named by that argument ("…/conf,40,").
void installEditor(const QString &installFolder, const QByteArray &lines)
{
    // The command runs this file from the install folder; the fourth test shows a missing file is
    // reported.
    QFile script(installFolder + QStringLiteral("/csv_importXe2"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script's printf expands the octal escapes and \r\n in the lines into bytes; "${1%,*,}"
    // strips the trailing ",40,", turning "…/conf,40," into "…/conf". The 0.3 s sleep keeps the
    // editor running past the 100 ms timer of the first test.
    script.write("#!/bin/sh\n"
                 "printf '%s' \"$1\" > \"" +
                 installFolder.toUtf8() +
                 "/argument\"\n"
                 "sleep 0.3\n"
                 "conf=\"${1%,*,}\"\n"
                 "printf '" +
                 lines + "' > \"$conf/csvImport.tmp\"\n");
    script.close();
    // Without the execute bit the shell script could not be started as a program.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

class CsvImportCommandTest : public ::testing::Test
{
protected:
    // processEvents lets the window finish showing; clearShown drops startup messages so each test
    // counts its own.
    void SetUp() override
    {
        mWindow =
            std::make_unique<MainWindow>(QStringLiteral("draymo_xe2"), mInstall.path(), &mDialogs);
        mWindow->show();
        QApplication::processEvents();
        mDialogs.clearShown();
    }

    // One "name|area|city|zip" string per address row in ID order, i.e. insertion order.
    QStringList destinations()
    {
        QStringList names;
        SQLiteDatabase db(mWindow->session().folders().addressDbPath());
        for (SQLiteTable t = db.getTable(QStringLiteral("SELECT NAMAE1,AREA,CITY,ZIPCODE FROM "
                                                        "address ORDER BY ID"));
             !t.eof(); t.next())
            names.append(QStringList{t.fieldAsString(0), t.fieldAsString(1), t.fieldAsString(2),
                                     t.fieldAsString(3)}
                             .join(u'|'));
        return names;
    }

    // Returns only after the editor has exited and the import ended, yet the first test's timer
    // fires meanwhile, so events keep being processed while the command waits.
    void trigger() { mWindow->actions().action(QStringLiteral("ActionRenzokuCsv"))->trigger(); }

    TempDataHome mHome;
    QTemporaryDir mInstall;
    ScriptedDialogs mDialogs;
    // Declared last, so destroyed first, before the dialogs and the folders it uses.
    std::unique_ptr<MainWindow> mWindow;
};

// The timer fires mid-import: the running flag is set and close is refused with the "close the CSV
// import window first" message; afterwards the zip loses its hyphen, the address is split into
// prefecture and city, and tab 2 is shown.
TEST_F(CsvImportCommandTest, TheEditorsRowsAreImportedWhileTheWindowRefusesToClose)
{
    // UTF-8 with its byte-order mark; without one the file is read as CP932.
    installEditor(mInstall.path(),
                  "\\357\\273\\277山田,,100-0005,東京都千代田区,,1-1,,,,,,,,,\\r\\n");
    bool closedWhileRunning = true;
    QTimer::singleShot(100, mWindow.get(), [&] {
        EXPECT_TRUE(mWindow->session().csvImportRunning);
        closedWhileRunning = mWindow->close();
    });
    mDialogs.queueAnswer(false); // No to the duplicate-name question
    trigger();

    EXPECT_FALSE(closedWhileRunning);
    EXPECT_FALSE(mWindow->session().csvImportRunning);
    QFile argument(mInstall.filePath(QStringLiteral("argument")));
    ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(argument.readAll()),
              mWindow->session().folders().confFolder() + QStringLiteral(",40,"));
    EXPECT_EQ(destinations(), QStringList{"山田|東京都|千代田区|1000005"});
    EXPECT_EQ(mDialogs.shownTexts(),
              (QStringList{"CSV取込画面を先に閉じてください。",
                           "名前の重複している人がいる場合、別データとして取り込みますか？",
                           "CSVファイルから取り込みました。\r\n"
                           "お届け先を追加: 1件\r\n"
                           "登録済みのお届け先と同じ人の行: 0行\r\n"
                           "注文にまとめた行: 0行\r\n"
                           "取り込めなかった行: 0行\r\n"
                           "品名・金額: 1件を設定、0件を置き換え"}));
    EXPECT_EQ(mWindow->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 2);
}

// Two customers of one name at two addresses stay two destinations, the same
// person written another way finds the one there, and the rows the editor
// left out are counted in the message.
TEST_F(CsvImportCommandTest, TheSummaryCountsEveryRowOfTheUsersFile)
{
    // Rows 2 and 3 share a name at two addresses; row 6 differs only by a space, a hyphen and
    // full-width digits and matches row 2's person; row 7 has no name.
    installEditor(mInstall.path(),
                  "\\357\\273\\277小林,由美,1000005,東京都,千代田区,1-1,,,,,,,,,2\\r\\n"
                  "小林,由美,5300001,大阪府,大阪市北区,2-2,,,,,,,,,3\\r\\n"
                  "小林 ,由美,100-0005,東京都,千代田区,１－１,,,,500,茶,,,,6\\r\\n"
                  ",,,,,,,,,,,,,,7\\r\\n");
    // The command reads the window's left-out counts from here; writing it adds one folded and one
    // refused row to the summary.
    QFile leftOut(mWindow->session().folders().confFolder() +
                  QStringLiteral("/csvImportLeftOut.tmp"));
    ASSERT_TRUE(leftOut.open(QIODevice::WriteOnly));
    leftOut.write("merged=1\r\nrefused=1\r\n");
    leftOut.close();
    mDialogs.queueAnswer(false);
    trigger();
    EXPECT_EQ(destinations(),
              (QStringList{"小林|東京都|千代田区|1000005", "小林|大阪府|大阪市北区|5300001"}));
    EXPECT_EQ(mDialogs.shownTexts().last(),
              QStringLiteral("CSVファイルから取り込みました。\r\n"
                             "お届け先を追加: 2件\r\n"
                             "登録済みのお届け先と同じ人の行: 1行\r\n"
                             "注文にまとめた行: 1行\r\n"
                             "取り込めなかった行: 2行（名前のない行 1行を含む）\r\n"
                             "品名・金額: 2件を設定、1件を置き換え"));
}

// "受注一覧", open beside the main window, shows a shop file's orders as soon
// as the import ends, and keeps the orders the user had ticked.
TEST_F(CsvImportCommandTest, AnOpenOrderListShowsTheImportedOrdersAtOnce)
{
    const QString conf = mWindow->session().folders().confFolder();
    // Writes a one-item order to the hand-over file; fileLine 2 equals the line number ending the
    // editor's row.
    const auto handOver = [&](const QString &number, int fileLine) {
        ShopOrder order;
        order.number = number;
        order.fileLine = fileLine;
        order.items = {{QStringLiteral("A-1"), QStringLiteral("りんご"), 1, QStringLiteral("500"), {}}};
        ASSERT_TRUE(OrderHandOver::write(conf + u'/' + OrderHandOver::fileName(),
                                         {QStringLiteral("amazon"), {order}}));
    };
    // The list is opened before importing, so the test checks that an already open list is
    // refreshed.
    mWindow->actions().action(QStringLiteral("ActionOrders"))->trigger();
    auto *orders = mWindow->findChild<QTableWidget *>(QStringLiteral("orders"));
    ASSERT_TRUE(orders);
    ASSERT_TRUE(orders->isVisible());
    EXPECT_EQ(orders->rowCount(), 0);

    handOver(QStringLiteral("249-1"), 2);
    installEditor(mInstall.path(), "\\357\\273\\277山田,,1000005,東京都,千代田区,1-1,,,,,,,,,2\\r\\n");
    mDialogs.queueAnswer(false);
    trigger();
    ASSERT_EQ(orders->rowCount(), 1);
    EXPECT_EQ(orders->item(0, 1)->text(), QStringLiteral("249-1"));
    orders->item(0, 0)->setCheckState(Qt::Checked);

    handOver(QStringLiteral("249-2"), 2);
    installEditor(mInstall.path(), "\\357\\273\\277佐藤,,5300001,大阪府,大阪市北区,2-2,,,,,,,,,2\\r\\n");
    mDialogs.queueAnswer(false);
    trigger();
    ASSERT_EQ(orders->rowCount(), 2);
    EXPECT_EQ(orders->item(1, 1)->text(), QStringLiteral("249-2"));
    // The second import appends the new order while keeping the first row's tick, and the new row
    // starts unticked.
    EXPECT_EQ(orders->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(orders->item(1, 0)->checkState(), Qt::Unchecked);
}

TEST_F(CsvImportCommandTest, NoTemporaryFileMeansNothingIsAskedAndAMissingEditorIsReported)
{
    installEditor(mInstall.path(), "");
    QFile::remove(mWindow->session().folders().confFolder() + QStringLiteral("/csvImport.tmp"));
    QFile script(mInstall.filePath(QStringLiteral("csv_importXe2")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Rewriting the existing file keeps the execute bit set by installEditor; the script exits
    // without writing, and with no temp file nothing is asked or shown.
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    trigger();
    EXPECT_TRUE(mDialogs.shownTexts().isEmpty());

    // With the script gone the command reports the missing editor in one message.
    script.remove();
    trigger();
    ASSERT_EQ(mDialogs.shownTexts().size(), 1);
    EXPECT_TRUE(mDialogs.shownTexts()[0].startsWith(
        QStringLiteral("CSVエディタ－がインストールされていません\r\n")));
}

TEST_F(CsvImportCommandTest, ATooLongValueStopsTheImportWithNothingStored)
{
    // Forty-one characters in the name field are too many, so the whole import stops and even the
    // valid first row is not stored.
    const QByteArray tooLong = QString(41, u'あ').toUtf8();
    installEditor(mInstall.path(),
                  "\\357\\273\\277先に,,,,,,,,,,,,,,\\r\\n" + tooLong + ",,,,,,,,,,,,,,\\r\\n");
    mDialogs.queueAnswer(true);
    trigger();
    EXPECT_TRUE(destinations().isEmpty());
    EXPECT_EQ(mDialogs.shownTexts().last(),
              QStringLiteral("[取込を中止しました]名前1が長すぎます。\r\n") + QString(41, u'あ') +
                  QStringLiteral("\r\n（CSVファイルの2行目）"));
}

} // namespace
