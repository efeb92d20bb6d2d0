#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "store/SQLiteDatabase.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A stand-in for the CSV editor: it records its argument and, after a
// moment, leaves the given lines in the temporary file of the conf folder
// named by that argument ("…/conf,40,").
void installEditor(const QString &installFolder, const QByteArray &lines)
{
    QFile script(installFolder + QStringLiteral("/csv_importXe2"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "printf '%s' \"$1\" > \"" +
                 installFolder.toUtf8() +
                 "/argument\"\n"
                 "sleep 0.3\n"
                 "conf=\"${1%,*,}\"\n"
                 "printf '" +
                 lines + "' > \"$conf/csvImport.tmp\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

class CsvImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWindow =
            std::make_unique<MainWindow>(QStringLiteral("draymo_xe2"), mInstall.path(), &mDialogs);
        mWindow->show();
        QApplication::processEvents();
        mDialogs.clearShown();
    }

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

    void trigger() { mWindow->actions().action(QStringLiteral("ActionRenzokuCsv"))->trigger(); }

    TempDataHome mHome;
    QTemporaryDir mInstall;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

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
                           "CSVファイルから取り込みました。"}));
    EXPECT_EQ(mWindow->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 2);
}

TEST_F(CsvImportCommandTest, NoTemporaryFileMeansNothingIsAskedAndAMissingEditorIsReported)
{
    installEditor(mInstall.path(), "");
    QFile::remove(mWindow->session().folders().confFolder() + QStringLiteral("/csvImport.tmp"));
    QFile script(mInstall.filePath(QStringLiteral("csv_importXe2")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    trigger();
    EXPECT_TRUE(mDialogs.shownTexts().isEmpty());

    script.remove();
    trigger();
    ASSERT_EQ(mDialogs.shownTexts().size(), 1);
    EXPECT_TRUE(mDialogs.shownTexts()[0].startsWith(
        QStringLiteral("CSVエディタ－がインストールされていません\r\n")));
}

TEST_F(CsvImportCommandTest, ATooLongValueStopsTheImportWithNothingStored)
{
    const QByteArray tooLong = QString(41, u'あ').toUtf8();
    installEditor(mInstall.path(),
                  "\\357\\273\\277先に,,,,,,,,,,,,,,\\r\\n" + tooLong + ",,,,,,,,,,,,,,\\r\\n");
    mDialogs.queueAnswer(true);
    trigger();
    EXPECT_TRUE(destinations().isEmpty());
    EXPECT_EQ(mDialogs.shownTexts().last(),
              QStringLiteral("[取込を中止しました]名前1が長すぎます。\r\n") + QString(41, u'あ'));
}

} // namespace
