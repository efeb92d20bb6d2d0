// A label printed again from its history row, in the real main window of each
// edition: the page and the new history row against the first print's.

#include "support/PrintedPdf.h"
#include "support/TempDataHome.h"
#include "support/ViewInput.h"

#include "app/ScriptedDialogs.h"
#include "history/HistoryEntry.h"
#include "history/RirekiEditDialog.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "render/PrinterSettingsFile.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "waybill/DataEditDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Edition
{
    const char *exe;
    int code;
    const char *timeSlot; // one the form marks, or empty where it has none
    const char *paper;    // the paper to print on, where the edition has several
};

// The columns of a history row, every one compared but the row's own ID.
const char *const RowColumns[] = {
    "orderid",   "senderdate", "kind",      "userid",    "namae1",    "furigana1",  "namae2",
    "furigana2", "zipcode",    "address1",  "address2",  "address3",  "tel",        "uriage",
    "itemname1", "itemname2",  "itemname3", "itemname4", "itemname5", "arrivedate", "timeselect",
    "number",    "daibiki",    "num",       "kg",        "charge",    "hoken",      "notes",
    "snamae1",   "szipcode",   "saddress1", "saddress2", "stel",      "sfax",       "snumber1",
    "snumber2",  "snumber3",   "paynotes"};

class Reprint : public ::testing::TestWithParam<Edition>
{
protected:
    void SetUp() override
    {
        if (!PrintedPdf::popplerInstalled())
            GTEST_SKIP() << "pdftotext is not installed";
        const Edition &e = GetParam();
        mWindow = std::make_unique<MainWindow>(QString::fromLatin1(e.exe),
                                               QStringLiteral(ORVANEL_DIST_DIR), &mDialogs);
        PrinterSettings printer;
        printer.outputFile = pdf();
        ASSERT_TRUE(PrinterSettingsFile::write(mWindow->session().folders().printerSettingsFile(),
                                               printer));
        // The files the window would create on showing, with the destination in them.
        QDir().mkpath(folders().database);
        createAddressDb(folders().addressDbPath());
        createMembersDb(folders().membersDbPath());
        addDestination(e);
        mWindow->show();
        QApplication::processEvents();
        if (*e.paper) {
            for (QRadioButton *paper : mWindow->findChildren<QRadioButton *>())
                if (paper->text() == QString::fromUtf8(e.paper))
                    paper->click();
        }
        mDialogs.clearShown();
    }
    void TearDown() override
    {
        if (mWindow)
            mWindow->close();
    }

    QString pdf() const { return mOut.filePath(QStringLiteral("label.pdf")); }
    const AppFolders &folders() const { return mWindow->session().folders(); }
    template <typename T = QWidget> T *child(const char *name) const
    {
        return mWindow->findChild<T *>(QString::fromLatin1(name));
    }
    void trigger(const char *command)
    {
        mWindow->actions().action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
    }

    // A destination with every setting the editions print, sent from sender 1.
    void addDestination(const Edition &e)
    {
        ScriptedDialogs quiet;
        ASSERT_EQ(dbExec(quiet, mWindow->session().folders().addressDbPath(),
                         QStringLiteral("INSERT INTO address(ID,NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,"
                                        "LOCATION,BUILDING,TEL) VALUES(5,'山田商店','山田太郎様',"
                                        "'1000005','東京都','千代田区','丸の内1-1','ビル1F',"
                                        "'03-1234-5678')")),
                  1);
        ASSERT_EQ(dbExec(quiet, mWindow->session().folders().membersDbPath(),
                         QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,uriage,"
                                        "itemname1,itemname2,itemname3,itemname4,itemname5,"
                                        "arrivedate,timeselect,daibiki,num,kg,charge,hoken) "
                                        "VALUES(5,?,1,'1200','りんご','みかん','なし','かき','五',"
                                        "'/12/20',?,'4500','2','','','30000')"),
                         {e.code, QString::fromUtf8(e.timeSlot)}),
                  1);
    }

    // Prints the waybill on the preview alone; the text of the page, laid out.
    QString printSingle()
    {
        mDialogs.queueAnswer(true); // the printer set-up: print
        trigger("ActionPrint1");
        EXPECT_EQ(PrintedPdf::pages(pdf()), 1);
        return PrintedPdf::run(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), pdf(), QStringLiteral("-")})
            .output;
    }

    void selectDestination()
    {
        child<QTabWidget>("PageControl1")->setCurrentIndex(2);
        auto *list = child<QTreeView>("ListView1");
        ASSERT_EQ(list->model()->rowCount(), 1);
        clickIndex(list, list->model()->index(0, 1));
        QApplication::processEvents();
    }

    // "履歴から印刷" on the history row of that ID; the data edit dialog it
    // opens is saved as it is.
    void reprint(int historyId)
    {
        selectHistoryRow(historyId);
        bool opened = false;
        QTimer::singleShot(0, mWindow.get(), [&] {
            auto *dialog = qobject_cast<DataEditDialog *>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog)
                dialog->findChild<QAbstractButton *>(QStringLiteral("operate_btn"))->click();
        });
        trigger("ActionRirekiPrint");
        EXPECT_TRUE(opened);
    }

    // F8, then a click on the grid row of that history ID.
    void selectHistoryRow(int historyId)
    {
        trigger("ActionSofu");
        auto *grid = child<QTableView>("rirekiGrid");
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, 0).data().toString() == QString::number(historyId))
                clickIndex(grid, grid->model()->index(row, 0));
        }
    }

    HistoryEntry row(int id) const
    {
        const std::optional<HistoryEntry> entry = HistoryEntry::read(folders().membersDbPath(), id);
        EXPECT_TRUE(entry) << id;
        return entry.value_or(HistoryEntry());
    }

    TempDataHome mHome;
    QTemporaryDir mOut;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

// A label printed on one day is reprinted on a later one, with other fixed
// items ticked meanwhile: the page and the new history row are the first ones.
TEST_P(Reprint, PrintsAndRecordsWhatTheFirstPrintDid)
{
    const Edition &e = GetParam();
    auto *printDate = child<QDateEdit>("DateTimePicker1");
    printDate->setDate(QDate(2026, 12, 1));
    selectDestination();
    const QString first = printSingle();
    ASSERT_TRUE(first.contains(QStringLiteral("りんご"))) << first.toStdString();
    // The label was an order's: printed again, it stays the order's.
    ScriptedDialogs quiet;
    ASSERT_EQ(dbExec(quiet, folders().membersDbPath(),
                     QStringLiteral("UPDATE sender SET orderid='7' WHERE ID=1")),
              1);
    const HistoryEntry printed = row(1);
    ASSERT_EQ(printed.value(QStringLiteral("namae1")), QStringLiteral("山田商店山田太郎様"));

    printDate->setDate(QDate(2026, 12, 4));
    child<QLineEdit>("fixitem1")->setText(QStringLiteral("固定品"));
    child<QLineEdit>("fixkingaku")->setText(QStringLiteral("999"));
    child<QCheckBox>("CheckBox3")->click();
    reprint(1);
    const QString again = printSingle();

    EXPECT_EQ(again, first) << e.exe;
    const HistoryEntry reprinted = row(2);
    for (const char *column : RowColumns) {
        const QString name = QString::fromLatin1(column);
        if (name != u"senderdate")
            EXPECT_EQ(reprinted.value(name), printed.value(name)) << e.exe << ": " << column;
    }
    // The print date is the label's where its form prints it (as the shipping
    // date); elsewhere the row tells the day it was printed again.
    EXPECT_EQ(reprinted.value(QStringLiteral("senderdate")),
              e.code == 50 ? QStringLiteral("2026-12-01") : QStringLiteral("2026-12-04"))
        << e.exe;
    EXPECT_TRUE(mDialogs.shownTexts().filter(QStringLiteral("見つかりません")).isEmpty());
}

// What the user corrects in the history is what the reprint prints and records.
TEST_P(Reprint, PrintsTheCorrectedRow)
{
    const Edition &e = GetParam();
    selectDestination();
    printSingle();

    const bool hasSlots = *e.timeSlot != 0;
    // The editions whose form prints an amount.
    const bool collects = e.code == 10 || e.code == 30 || e.code == 60;
    QString chosenSlot;
    selectHistoryRow(1);
    QTimer::singleShot(0, mWindow.get(), [&] {
        auto *dialog = qobject_cast<RirekiEditDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (collects)
            dialog->findChild<QLineEdit *>(QStringLiteral("z_kingaku"))
                ->setText(QStringLiteral("5500"));
        dialog->findChild<QLineEdit *>(QStringLiteral("s_day"))->setText(QStringLiteral("27"));
        dialog->findChild<QLineEdit *>(QStringLiteral("z_goods1"))
            ->setText(QStringLiteral("ぶどう"));
        if (hasSlots) {
            auto *slotBox = dialog->findChild<QComboBox *>(QStringLiteral("timeSelect"));
            slotBox->setCurrentIndex(slotBox->count() - 2);
            chosenSlot = slotBox->currentText();
        }
        dialog->findChild<QAbstractButton *>(QStringLiteral("operate_btn"))->click();
    });
    child<QAbstractButton>("Button46")->click();

    child<QLineEdit>("fixkingaku")->setText(QStringLiteral("999"));
    child<QCheckBox>("CheckBox3")->click();
    reprint(1);
    const QString page = printSingle().remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(page.contains(QStringLiteral("ぶどう"))) << e.exe << page.toStdString();
    if (e.code != 10) // the payment slip prints no delivery date
        EXPECT_TRUE(page.contains(QStringLiteral("27"))) << e.exe;
    const HistoryEntry reprinted = row(2);
    EXPECT_EQ(reprinted.value(QStringLiteral("itemname1")), QStringLiteral("ぶどう"));
    EXPECT_EQ(reprinted.value(QStringLiteral("arrivedate")), QStringLiteral("/12/27"));
    EXPECT_EQ(reprinted.value(QStringLiteral("timeselect")), chosenSlot) << e.exe;
    const QString amount = row(1).amount(e.code);
    EXPECT_EQ(reprinted.amount(e.code), amount) << e.exe;
    if (collects) {
        EXPECT_EQ(amount, QStringLiteral("5500")) << e.exe;
        EXPECT_TRUE(page.contains(QStringLiteral("5500"))) << e.exe;
        EXPECT_FALSE(page.contains(QStringLiteral("999"))) << e.exe;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Reprint,
                         ::testing::Values(Edition{"tamsel_xe2", 10, "", ""},
                                           Edition{"orbeni_xe2", 20, "午前中", ""},
                                           Edition{"vindra_xe2", 30, "午前中", ""},
                                           Edition{"draymo_xe2", 40, "", ""},
                                           Edition{"quenlo_xe2", 50, "10時～12時", ""},
                                           Edition{"ferrowe_xe2", 60, "", "代引1"}),
                         [](const auto &info) { return std::string(info.param.exe); });

} // namespace
