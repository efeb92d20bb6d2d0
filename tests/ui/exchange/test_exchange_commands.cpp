/*
 * Exercises the clipboard import, CSV export and backup and restore commands of a draymo_xe2 main
 * window that runs on a TempDataHome and a temporary install folder. ScriptedDialogs supplies the
 * clipboard text and the queued answers the commands ask for, and records every message shown.
 * SetUp shows the window and drains its events before clearing that record, so each test sees only
 * what its own commands raised. Tests fire commands by action name through trigger, then read the
 * results from the session's style lines, the files written and the two list views.
 */
#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ExchangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary install folder becomes the window's install path, while mFiles is kept
        // apart for the files the tests export or back up.
        mWindow =
            std::make_unique<MainWindow>(QStringLiteral("draymo_xe2"), mInstall.path(), &mDialogs);
        mWindow->show();
        QApplication::processEvents();
        // Clearing only after processEvents drops any message raised while the window started, so
        // shown() counts what a test itself triggers.
        mDialogs.clearShown();
    }

    void trigger(const char *name)
    {
        QAction *action = mWindow->actions().action(QString::fromLatin1(name));
        // An ASSERT in a void helper returns only from trigger: the calling test carries on, but
        // it is already marked failed.
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    QString slotText(int slot) const
    {
        // mid(1) skips the first style line. Each remaining line is split on ';', with field 1
        // compared as a number against the slot and field 19 returned as its text. A slot that no
        // line has yields "<no item>", so a failed comparison prints a readable value.
        for (const QString &line : mWindow->session().styleLines.mid(1)) {
            if (line.section(u';', 1, 1).toInt() == slot)
                return line.section(u';', 19, 19);
        }
        return QStringLiteral("<no item>");
    }

    TempDataHome mHome;
    QTemporaryDir mInstall;
    QTemporaryDir mFiles;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
};

TEST_F(ExchangeCommandsTest, FreeTextFromTheClipboardLandsInTheSlotsOfTheStyle)
{
    mDialogs.setClipboard(QStringLiteral("氏名 = 山田 太郎\r\n郵便番号 = 100-0001\r\n"));
    // Its menu entry is hidden in every edition; the command itself is there.
    trigger("ActionFromClip");
    // A postal code written as 100-0001 is expected to be split at its hyphen into slots 1 and 2,
    // while the name lands in slot 5.
    EXPECT_EQ(slotText(5), QStringLiteral("山田 太郎"));
    EXPECT_EQ(slotText(1), QStringLiteral("100"));
    EXPECT_EQ(slotText(2), QStringLiteral("0001"));
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

TEST_F(ExchangeCommandsTest, ExportCommandsWriteTheirFilesFromMenuAndButton)
{
    // Each export asks for a file path, and the queued answers are consumed in order, so one path
    // is queued right before each command.
    mDialogs.queueAnswer(mFiles.filePath(QStringLiteral("destinations.csv")));
    trigger("ActionCsvOut");
    // Button8 is a second route to an export. It is expected to write its own senders file,
    // distinct from the menu command's file.
    auto *button = mWindow->findChild<QPushButton *>(QStringLiteral("Button8"));
    ASSERT_TRUE(button && button->isEnabled());
    mDialogs.queueAnswer(mFiles.filePath(QStringLiteral("senders.csv")));
    button->click();

    EXPECT_TRUE(QFile::exists(mFiles.filePath(QStringLiteral("destinations.csv"))));
    EXPECT_TRUE(QFile::exists(mFiles.filePath(QStringLiteral("senders.csv"))));
    // Each export must report success exactly once, so the same message is counted twice.
    EXPECT_EQ(mDialogs.shownTexts().count(QStringLiteral("CSVファイル出力しました。")), 2);
}

TEST_F(ExchangeCommandsTest, RestoreReloadsBothListsAndABackupCanBeTakenWhileOpen)
{
    const QString backup = mFiles.filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    // The backup folder gets both databases through the schema helpers. Then one destination is
    // added and company 1 is renamed, so that a reload shows up in both lists.
    createAddressDb(backup + QStringLiteral("/addressXe2.db3"));
    createMembersDb(backup + QStringLiteral("/membersXe2.db3"));
    SQLiteDatabase address(backup + QStringLiteral("/addressXe2.db3"));
    address.execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES('戻した宛先')"));
    address.execSQL(QStringLiteral("UPDATE company SET NAMAE1='戻した荷主' WHERE ID=1"));

    // Answers are consumed in order: first the backup folder, then true for the confirmation that
    // follows.
    mDialogs.queueAnswer(backup);
    mDialogs.queueAnswer(true);
    trigger("ActionRestore");
    EXPECT_EQ(mDialogs.shownTexts().last(), QStringLiteral("リストアしました。"));
    const QAbstractItemModel *destinations =
        mWindow->findChild<QTreeView *>(QStringLiteral("ListView1"))->model();
    auto *senders = mWindow->findChild<QTreeWidget *>(QStringLiteral("ListView2"));
    // A single row means the destination list now holds just the restored address table.
    ASSERT_EQ(destinations->rowCount(), 1);
    EXPECT_EQ(destinations->index(0, 0).data().toString(), QStringLiteral("戻した宛先"));
    // Column 1 of the senders tree carries the company name that was renamed in the backup.
    EXPECT_EQ(senders->findItems(QStringLiteral("戻した荷主"), Qt::MatchExactly, 1).size(), 1);

    const QString second = mFiles.filePath(QStringLiteral("second"));
    QDir().mkpath(second);
    // A second backup goes into a fresh folder while the restored databases are open. Only the
    // start of its message is checked: the success line and its CRLF.
    mDialogs.queueAnswer(second);
    trigger("ActionBackup");
    EXPECT_TRUE(
        mDialogs.shownTexts().last().startsWith(QStringLiteral("バックアップしました。\r\n")));
}

} // namespace
