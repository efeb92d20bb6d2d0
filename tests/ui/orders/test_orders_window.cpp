/*
 * Drives the orders list window, the slip-number reader dialog, the shipment-report export and a
 * backup restore against a members database that is built afresh in a temporary folder for each
 * test. The fixture creates the schema and seeds three orders of kind 30. Only orders 1 and 2 get
 * sender rows, which is what makes them count as printed. Tests reach widgets by object name,
 * button caption or combo-box item data, and answer prompts through the queued answers of
 * ScriptedDialogs. They then check the outcome by reading the database back with column.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "exchange/BackupCommands.h"
#include "orders/OrdersWindow.h"
#include "orders/ShipmentConfirmation.h"
#include "orders/SlipReaderDialog.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the folder set under root and creates the configuration and database folders up front,
// since SQLite cannot create the members file in a folder that does not exist.
AppFolders foldersIn(const QString &root)
{
    AppFolders folders;
    folders.work = root + QStringLiteral("/work");
    folders.database = root + QStringLiteral("/database");
    folders.exeBaseName = QStringLiteral("vindra_xe2");
    QDir().mkpath(folders.confFolder());
    QDir().mkpath(folders.database);
    return folders;
}

class OrdersWindowTest : public ::testing::Test
{
protected:
    // The schema is created before anything is inserted. Every row uses kind 30, the same code the
    // session's edition and the reader test's OrderBook are given.
    OrdersWindowTest()
        : mFolders(foldersIn(mRoot.path()))
        , mSession(Editions::byCode(30), mFolders, mDialogs)
    {
        createMembersDb(mFolders.membersDbPath());
        SQLiteDatabase db(mFolders.membersDbPath());
        // Two orders of one shop and one of another; the first two are printed.
        const QStringList orders[] = {
            {"1", "amazon", "249-1", "5", "山田　太郎", "りんごジュース ×2", "みかんゼリー", ""},
            {"2", "amazon", "249-2", "6", "佐藤　花子", "お茶セット", "", "3500"},
            {"3", "yahoo", "store-3", "7", "鈴木　一郎", "せんべい ×3", "", ""}};
        for (const QStringList &o : orders) {
            // The values fill, in order: order id, shop (tagchr1), the order number shown in the
            // list's second column (tagchr3), destination id (userid), name, two item names, and
            // daibiki, which the list shows in its sixth column. uriage is 1000 for every order.
            db.execSQL(QStringLiteral("INSERT INTO ordersheet(order_id,kind,tagchr1,tagchr3,userid,"
                                      "namae1,itemname1,itemname2,daibiki,uriage) "
                                      "VALUES(?,30,?,?,?,?,?,?,?,'1000')"),
                       {o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]});
            // One item row per order, keyed by order id, which is why the slip test later reads
            // three sendernumber values.
            db.execSQL(QStringLiteral("INSERT INTO orderitem(orderid,orderkind,itemname) VALUES(?,30,?)"),
                       {o[0], o[5]});
        }
        // Sender rows exist only for orders 1 and 2, each named 宛先 plus its order id. The list
        // marks these two as 印刷済, and printedAfter(0) returns them as the reader's two labels.
        for (const char *order : {"1", "2"})
            db.execSQL(QStringLiteral("INSERT INTO sender(orderid,kind,namae1) VALUES(?,30,?)"),
                       {QString::fromLatin1(order), QStringLiteral("宛先") + QString::fromLatin1(order)});
    }

    // Opens its own connection on each call, so it reads whatever the window and dialogs
    // committed, and returns the first field of every row in query order.
    QStringList column(const QString &sql)
    {
        QStringList values;
        SQLiteDatabase db(mFolders.membersDbPath());
        for (SQLiteTable t = db.getTable(sql); !t.eof(); t.next())
            values.append(t.fieldAsString(0));
        return values;
    }

    // Construction follows this declaration order: mFolders needs mRoot's path, and mSession needs
    // mFolders and mDialogs, so reordering these fields would hand unbuilt objects to the
    // constructors.
    QTemporaryDir mRoot;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
    Session mSession;
};

TEST_F(OrdersWindowTest, ListsFiltersAndPrintsTheTickedOrdersWithTheirOwnContent)
{
    QList<PrintJobs::OrderLabel> printed;
    // The callback keeps the labels it is handed and returns a default Result, so nothing reaches
    // a printer and the test sees exactly what the window chose to print.
    OrdersWindow window(mSession, [&](const QList<PrintJobs::OrderLabel> &labels) {
        printed = labels;
        return PrintJobs::Result{}; // cancelled at the printer set-up
    });
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("orders"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 3);
    // Rows follow order id: row 0 is order 1, which has a sender row, and row 2 is order 3, which
    // has none.
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("印刷済"));
    EXPECT_EQ(table->item(2, 2)->text(), QStringLiteral("未印刷"));
    EXPECT_EQ(table->item(1, 5)->text(), QStringLiteral("3500"));

    // The first box filters by shop and the second by print state. Items are picked with findData,
    // so the test depends neither on the order nor on the wording of their entries.
    const QList<QComboBox *> boxes = window.findChildren<QComboBox *>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setCurrentIndex(boxes[0]->findData(QStringLiteral("yahoo")));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("store-3"));
    // Back to the first shop entry before filtering by print state. Only orders 1 and 2 are
    // printed, so two rows remain, in order-id order.
    boxes[0]->setCurrentIndex(0);
    boxes[1]->setCurrentIndex(boxes[1]->findData(QStringLiteral("printed")));
    ASSERT_EQ(table->rowCount(), 2);

    // Row 1 of the filtered list is order 2, and only it is ticked.
    table->item(1, 0)->setCheckState(Qt::Checked);
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("チェックした受注を印刷"))
            button->click();
    }
    // Only the ticked order is printed: destination 6 is order 2's userid. Its content carries 2,
    // its single item (the empty second item name is dropped), 1000 and 3500 from its row, then
    // the name as the first of eight name fields.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].destinationId, QStringLiteral("6"));
    EXPECT_EQ(printed[0].content,
              (OrderContent{QStringLiteral("2"),
                            {QStringLiteral("お茶セット")},
                            QStringLiteral("1000"),
                            QStringLiteral("3500"),
                            {QStringLiteral("佐藤　花子"), {}, {}, {}, {}, {}, {}, {}}}));
}

TEST_F(OrdersWindowTest, SlipReaderFillsOneLabelPerReadingAndRefusesBadOrUsedNumbers)
{
    // The reader works on kind 30 and is given what printedAfter(0) returns, here orders 1 and 2,
    // one table row each.
    OrderBook book(mFolders.membersDbPath(), 30);
    SlipReaderDialog dialog(book, true, book.printedAfter(0), mDialogs);
    auto *number = dialog.findChild<QLineEdit *>(QStringLiteral("slipNumber"));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("labels"));
    auto *problem = dialog.findChild<QLabel *>(QStringLiteral("problem"));
    ASSERT_TRUE(number && table && problem);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(dialog.currentRow(), 0);
    // The reader opens on the first label with the number field focused, ready for the first scan.
    EXPECT_EQ(dialog.focusWidget(), number);

    // A reading is typed text followed by Enter, which the dialog handles through returnPressed.
    const auto read = [&](const QString &digits) {
        number->setText(digits);
        emit number->returnPressed();
    };
    // This number differs from the one accepted next only in its last digit. The row does not move
    // and the text is left selected, so the next reading replaces it.
    read(QStringLiteral("123456789014")); // a misread check digit
    EXPECT_TRUE(problem->text().contains(QStringLiteral("チェックデジット"))) << problem->text().toStdString();
    EXPECT_EQ(dialog.currentRow(), 0);
    EXPECT_EQ(number->selectedText(), QStringLiteral("123456789014"));

    // Accepted: the number fills column 3 of the current label, the reader moves to the next label
    // and the field is cleared for the next scan.
    read(QStringLiteral("123456789013"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("123456789013"));
    EXPECT_EQ(dialog.currentRow(), 1);
    EXPECT_TRUE(number->text().isEmpty());

    // A number already given to a label is refused with 登録済み, and the reader stays on the second
    // label.
    read(QStringLiteral("123456789013")); // the first label's number again
    EXPECT_TRUE(problem->text().contains(QStringLiteral("登録済み"))) << problem->text().toStdString();
    EXPECT_EQ(dialog.currentRow(), 1);

    read(QStringLiteral("234567890126"));
    // With every label filled no row is current, which currentRow reports as -1.
    EXPECT_EQ(dialog.currentRow(), -1);
    // Each number is saved on its label's sender row, in ID order, and copied to the item row of
    // the same order. Order 3 had no label, so its item keeps no number.
    EXPECT_EQ(column(QStringLiteral("SELECT number FROM sender ORDER BY ID")),
              (QStringList{QStringLiteral("123456789013"), QStringLiteral("234567890126")}));
    EXPECT_EQ(column(QStringLiteral("SELECT sendernumber FROM orderitem ORDER BY ID")),
              (QStringList{QStringLiteral("123456789013"), QStringLiteral("234567890126"), QString()}));
}

// "出荷報告ファイルの作成" shows its progress, and 中止 in any of its stages
// (the orders read, the file's lines, the orders marked reported) leaves no
// file and no order reported. With no shop chosen, the report is the one shop's whose
// orders wait for it.
TEST_F(OrdersWindowTest, AStoppedConfirmationWritesNoFileAndReportsNothing)
{
    // '12345678901'||ID appends the row's ID, so sender 1 gets 123456789011 and sender 2 gets
    // 123456789012. Orders 1 and 2 therefore both have a slip number and wait for the report.
    SQLiteDatabase(mFolders.membersDbPath())
        .execSQL(QStringLiteral("UPDATE sender SET number='12345678901'||ID"));
    OrdersWindow window(mSession, [](const QList<PrintJobs::OrderLabel> &) {
        return PrintJobs::Result{};
    });
    QPushButton *confirm = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("出荷報告ファイルの作成"))
            confirm = button;
    }
    ASSERT_TRUE(confirm);
    const QString out = mRoot.filePath(QStringLiteral("confirm.txt"));
    // An order counts as reported once its lastdate is non-empty.
    const QString reported = QStringLiteral("SELECT order_id FROM ordersheet WHERE lastdate<>'' "
                                            "ORDER BY order_id");

    // For each stage the two prompts are answered with the carrier and the output path.
    // stopProgressAt(2, stage) then stops at step 2 of that stage, the same step-then-stage order
    // the print tests use.
    for (const int stage : {1, 2, 3}) {
        mDialogs.queueAnswer(QStringLiteral("YamatoTransport")); // the carrier
        mDialogs.queueAnswer(out);
        mDialogs.stopProgressAt(2, stage);
        confirm->click();
        // Each stopped run must leave neither the file nor any reported order behind, so the next
        // stage starts from the same state.
        EXPECT_FALSE(QFile::exists(out)) << stage;
        EXPECT_EQ(column(reported), QStringList{}) << stage;
        EXPECT_EQ(mDialogs.shownTexts().last(), ShipmentConfirmation::stoppedText());
    }

    // The same prompts without a stop run the whole export.
    mDialogs.queueAnswer(QStringLiteral("YamatoTransport"));
    mDialogs.queueAnswer(out);
    confirm->click();
    EXPECT_TRUE(QFile::exists(out));
    // Order 3 has no sender row and so no slip number, so only orders 1 and 2 are reported.
    EXPECT_EQ(column(reported), (QStringList{u"1"_qs, u"2"_qs}));
    const QList<ScriptedDialogs::ProgressStage> &stages = mDialogs.progressStages();
    // The last two stages are the file writing and the marking. done is 2 because two orders were
    // marked.
    ASSERT_GE(stages.size(), 2);
    EXPECT_EQ(stages[stages.size() - 2].task, QStringLiteral("出荷報告ファイルを作成しています…"));
    EXPECT_EQ(stages.last().task, QStringLiteral("受注を出荷報告済みにしています…"));
    EXPECT_EQ(stages.last().done, 2);
}

// A backup carries the order book and the history's order links. Restored
// while "受注一覧" is open, the list shows the restored book, not the file the
// restore replaced.
TEST_F(OrdersWindowTest, ABackupRestoredUnderTheOpenListBringsBackItsOrders)
{
    // The address database is created as well, so the backup is taken with both database files in
    // place.
    createAddressDb(mFolders.addressDbPath());
    // Order 1's sender gets a slip number. After the restore, that number must show as 伝票番号登録済 and
    // come back in the sender row.
    SQLiteDatabase(mFolders.membersDbPath())
        .execSQL(QStringLiteral("UPDATE sender SET number='123456789013' WHERE orderid='1'"));
    const QString backups = mRoot.filePath(QStringLiteral("backups"));
    ASSERT_TRUE(QDir().mkpath(backups));
    // The folder prompt is answered with backups. The backup writes one dated subfolder there,
    // found by listing directories only.
    mDialogs.queueAnswer(backups);
    ASSERT_TRUE(BackupCommands::backup(mDialogs, mFolders));
    const QStringList dated = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(dated.size(), 1);

    OrdersWindow window(mSession, [](const QList<PrintJobs::OrderLabel> &) {
        return PrintJobs::Result{};
    });
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("orders"));
    {
        // This connection closes at the end of the block, before the reload. It removes order 1
        // and its item, detaches every sender from its order and clears every number, so the book
        // differs from the backup in three tables.
        SQLiteDatabase db(mFolders.membersDbPath());
        db.execSQL(QStringLiteral("DELETE FROM ordersheet WHERE order_id='1'"));
        db.execSQL(QStringLiteral("DELETE FROM orderitem WHERE orderid='1'"));
        db.execSQL(QStringLiteral("UPDATE sender SET orderid='',number=''"));
    }
    // Reloading shows two rows, proving the window reads the file as it now is.
    window.reload();
    ASSERT_EQ(table->rowCount(), 2);

    // Answers for the restore: the dated backup folder, then the confirmation.
    mDialogs.queueAnswer(backups + u'/' + dated.first());
    mDialogs.queueAnswer(true);
    // The callback reloads the open window after the files are replaced, which is how the list
    // comes to show the restored book.
    ASSERT_TRUE(BackupCommands::restore(mDialogs, mFolders, [&] { window.reload(); }));
    ASSERT_EQ(table->rowCount(), 3);
    QStringList states;
    for (int row = 0; row < table->rowCount(); ++row)
        states.append(table->item(row, 1)->text() + u' ' + table->item(row, 2)->text());
    // Restored states: order 1 has a slip number, order 2 a sender row without one, and order 3 no
    // sender row.
    EXPECT_EQ(states, (QStringList{u"249-1 伝票番号登録済"_qs, u"249-2 印刷済"_qs, u"store-3 未印刷"_qs}));
    // COALESCE turns a null number into an empty string, so order 2's sender reads as "2|".
    EXPECT_EQ(column(QStringLiteral("SELECT orderid||'|'||COALESCE(number,'') FROM sender ORDER BY ID")),
              (QStringList{u"1|123456789013"_qs, u"2|"_qs}));
    EXPECT_EQ(column(QStringLiteral("SELECT orderid FROM orderitem ORDER BY ID")),
              (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
}

} // namespace
