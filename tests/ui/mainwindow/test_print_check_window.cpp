// "単票印刷" and "連票印刷" check the labels first: with findings the window
// lists them under "印刷前の確認" and prints only when told to, "修正する" opens
// the label's destination; without findings nothing is shown.

#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "render/PrinterSettingsFile.h"
#include "store/SQLiteDatabase.h"

#include "support/CheckFixture.h"
#include "support/TempDataHome.h"
#include "support/ViewInput.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// An edition-30 window on the check's fixture address book, printing to a PDF file.
class PrintCheckWindow : public ::testing::Test
{
protected:
    PrintCheckWindow()
    {
        mWindow = std::make_unique<MainWindow>(QStringLiteral("vindra_xe2"),
                                               QStringLiteral(ORVANEL_DIST_DIR), &mDialogs);
        const AppFolders &folders = mWindow->session().folders();
        PrinterSettings printer;
        printer.outputFile = pdf();
        PrinterSettingsFile::write(folders.printerSettingsFile(), printer);
        loadCheckFixture(folders.addressDbPath(), folders.membersDbPath());
        mWindow->show();
        QApplication::processEvents();
        trigger("ActionAtesaki");
        mDialogs.clearShown();
    }
    ~PrintCheckWindow() override { mWindow->close(); }

    QString pdf() const { return mOut.filePath(QStringLiteral("label.pdf")); }
    void trigger(const char *command)
    {
        mWindow->actions().action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
    }
    QTreeView *list() { return mWindow->findChild<QTreeView *>(QStringLiteral("ListView1")); }
    QModelIndex rowOf(const QString &name)
    {
        QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        }
        return {};
    }
    // The "findings" the dialogs were shown, their rows a line each.
    QStringList findingsShown() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown &shown : mDialogs.shown()) {
            if (shown.kind == u"findings")
                texts.append(shown.text);
        }
        return texts;
    }
    int historyRows() const
    {
        return SQLiteDatabase(mWindow->session().folders().membersDbPath())
            .getTable(QStringLiteral("SELECT count(*) FROM sender"))
            .fieldAsString(0)
            .toInt();
    }

    TempDataHome mHome;
    QTemporaryDir mOut;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

TEST_F(PrintCheckWindow, ASingleLabelWithAFindingPrintsOnlyWhenToldTo)
{
    clickIndex(list(), rowOf(QStringLiteral("池田三"))); // ID 38, a number without its 0
    const int recorded = historyRows();

    mDialogs.queueAnswer(QVariant()); // キャンセル
    trigger("ActionPrint1");
    ASSERT_EQ(findingsShown().size(), 1);
    EXPECT_TRUE(
        findingsShown()[0].startsWith(QStringLiteral("池田三（ID 38）\t電話番号「3-1234-5678」")))
        << findingsShown()[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdf()));

    // 修正する: the destination's dialog, on the destination of the row.
    QString opened;
    QTimer::singleShot(0, mWindow.get(), [&] {
        auto *dialog = mWindow->findChild<QDialog *>(QStringLiteral("fcustomerEdit"));
        ASSERT_TRUE(dialog && dialog->isVisible());
        opened = dialog->findChild<QLineEdit *>(QStringLiteral("tel1"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    mDialogs.queueAnswer(0);
    trigger("ActionPrint1");
    EXPECT_EQ(opened, QStringLiteral("3"));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(historyRows(), recorded);

    mDialogs.queueAnswer(true); // このまま印刷
    mDialogs.queueAnswer(true); // the printer set-up
    trigger("ActionPrint1");
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(historyRows(), recorded + 1);

    // A whole label: no list, straight to the printer.
    QFile::remove(pdf());
    mDialogs.clearShown();
    clickIndex(list(), rowOf(QStringLiteral("山田太郎")));
    mDialogs.queueAnswer(true); // the printer set-up
    trigger("ActionPrint1");
    EXPECT_TRUE(findingsShown().isEmpty());
    EXPECT_TRUE(QFile::exists(pdf()));
}

TEST_F(PrintCheckWindow, ABatchListsTheFindingsOfEveryTickedLabelInOneList)
{
    for (const char *name : {"山田太郎", "林一", "池田三"})
        list()->model()->setData(rowOf(QString::fromUtf8(name)), Qt::Checked, Qt::CheckStateRole);
    mDialogs.queueAnswer(QVariant()); // キャンセル
    trigger("ActionPrint2");
    ASSERT_EQ(findingsShown().size(), 1);
    const QStringList rows = findingsShown()[0].split(u'\n');
    ASSERT_EQ(rows.size(), 2) << findingsShown()[0].toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("林一（ID 30）\t郵便番号「1234567」")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("池田三（ID 38）\t電話番号")));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(historyRows(), 2); // the fixture's own
}

// 中止 while the ticked labels are checked: the printer set-up never opens,
// nothing is printed or recorded, and the window says so.
TEST_F(PrintCheckWindow, StoppingTheCheckOfABatchPrintsAndRecordsNothing)
{
    QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    ASSERT_GT(model->rowCount(), 20);
    mDialogs.stopProgressAt(10);
    trigger("ActionPrint2");

    ASSERT_EQ(mDialogs.progressStages().size(), 1);
    EXPECT_EQ(mDialogs.progressStages()[0].task, QStringLiteral("印刷前の確認をしています…"));
    EXPECT_EQ(mDialogs.progressStages()[0].steps, model->rowCount());
    EXPECT_EQ(mDialogs.progressStages()[0].done, 10);
    ASSERT_EQ(mDialogs.shown().size(), 1); // no findings, no printer set-up
    EXPECT_EQ(mDialogs.shownTexts()[0], QStringLiteral("印刷前の確認を中止しました。何も印刷していません。"
                                                       "送付履歴にも記録していません。"));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(historyRows(), 2); // the fixture's own
}

} // namespace
