#include "ExchangeTestHelpers.h"

#include "app/AppFolders.h"
#include "app/ScriptedDialogs.h"
#include "exchange/BackupCommands.h"
#include "exchange/SQLiteFileCopy.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

const QString AddressFile = QStringLiteral("addressXe2.db3");
const QString MembersFile = QStringLiteral("membersXe2.db3");
const QString Notice = QStringLiteral("確認");

class BackupRestoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFolders.database = mDir.filePath(QStringLiteral("database"));
        QDir().mkpath(mFolders.database);
        makeDatabases(mFolders.database, QStringLiteral("今の宛先"));
    }

    // A pair of database files whose one destination bears the name.
    static void makeDatabases(const QString &folder, const QString &name)
    {
        createAddressDb(folder + u'/' + AddressFile);
        createMembersDb(folder + u'/' + MembersFile);
        SQLiteDatabase(folder + u'/' + AddressFile)
            .execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"), {name});
    }

    QString folder(const QString &name) const
    {
        const QString path = mDir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    QByteArray live(const QString &file) const
    {
        return fileBytes(mFolders.database + u'/' + file);
    }

    static QString destinationName(const QString &folder)
    {
        SQLiteTable table = SQLiteDatabase(folder + u'/' + AddressFile)
                                .getTable(QStringLiteral("SELECT NAMAE1 FROM address"));
        return table.eof() ? QString() : table.fieldAsString(0);
    }

    bool backupInto(const QString &target, ScriptedDialogs &dialogs)
    {
        dialogs.queueAnswer(target);
        return BackupCommands::backup(dialogs, mFolders);
    }

    QTemporaryDir mDir;
    AppFolders mFolders;
};

TEST_F(BackupRestoreTest, BackupCopiesBothFilesAndNeverOverwritesAnEarlierOne)
{
    const QString target = folder(QStringLiteral("backup"));
    ScriptedDialogs dialogs;
    ASSERT_TRUE(backupInto(target, dialogs));
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("バックアップしました。"));
    EXPECT_EQ(dialogs.shown().first().heading,
              QStringLiteral("保存先にフォルダを選択してください"));
    EXPECT_EQ(destinationName(target), QStringLiteral("今の宛先"));
    EXPECT_EQ(SQLiteFileCopy::problem(target + u'/' + MembersFile, {QStringLiteral("memberitem")}),
              QString());

    // A second backup into the same folder changes nothing there.
    SQLiteDatabase(mFolders.database + u'/' + AddressFile)
        .execSQL(QStringLiteral("UPDATE address SET NAMAE1='後の宛先'"));
    const QByteArray before = fileBytes(target + u'/' + AddressFile);
    dialogs.clearShown();
    EXPECT_FALSE(backupInto(target, dialogs));
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("指定されたファイルは既に存在します"));
    EXPECT_EQ(fileBytes(target + u'/' + AddressFile), before);
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);

    // Only the members file there: still refused, and no address file appears.
    const QString half = folder(QStringLiteral("half"));
    QFile::copy(target + u'/' + MembersFile, half + u'/' + MembersFile);
    EXPECT_FALSE(backupInto(half, dialogs));
    EXPECT_FALSE(QFile::exists(half + u'/' + AddressFile));
}

TEST_F(BackupRestoreTest, BackupTakenWhileAnotherConnectionWritesIsAConsistentDatabase)
{
    // The writer's small cache makes it write pages of its open transaction
    // into the file, so a byte copy taken now would hold half a transaction.
    std::promise<void> pagesWritten;
    std::thread writer([&] {
        SQLiteDatabase database(mFolders.database + u'/' + AddressFile);
        database.execSQL(QStringLiteral("PRAGMA cache_size=5"));
        database.beginTransaction();
        for (int i = 0; i < 2000; ++i)
            database.execSQL(QStringLiteral("INSERT INTO address(NAMAE1,notes) VALUES(?,?)"),
                             {QStringLiteral("書きかけ%1").arg(i), QString(150, u'x')});
        pagesWritten.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        database.commit();
    });
    pagesWritten.get_future().wait();

    const QString target = folder(QStringLiteral("backup"));
    ScriptedDialogs dialogs;
    const bool done = backupInto(target, dialogs);
    writer.join();
    ASSERT_TRUE(done) << dialogs.shownTexts().join(u'|').toStdString();

    EXPECT_EQ(SQLiteFileCopy::problem(target + u'/' + AddressFile,
                                      {QStringLiteral("address"), QStringLiteral("company")}),
              QString());
    // The backup waited for the transaction and holds all of it.
    SQLiteTable count = SQLiteDatabase(target + u'/' + AddressFile)
                            .getTable(QStringLiteral("SELECT count(*) FROM address"));
    EXPECT_EQ(count.fieldAsString(0), QStringLiteral("2001"));
}

TEST_F(BackupRestoreTest, RestoreReplacesBothFilesReloadsAndSaysSo)
{
    const QString backup = folder(QStringLiteral("backup"));
    makeDatabases(backup, QStringLiteral("保存した宛先"));
    SQLiteDatabase(backup + u'/' + MembersFile)
        .execSQL(QStringLiteral("INSERT INTO items(namae) VALUES('りんご')"));

    ScriptedDialogs dialogs;
    dialogs.queueAnswer(backup);
    dialogs.queueAnswer(true);
    QStringList reloadedWith;
    ASSERT_TRUE(BackupCommands::restore(
        dialogs, mFolders, [&] { reloadedWith.append(destinationName(mFolders.database)); }));

    EXPECT_EQ(reloadedWith, QStringList{QStringLiteral("保存した宛先")});
    EXPECT_EQ(live(MembersFile), fileBytes(backup + u'/' + MembersFile));
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().at(0).heading,
              QStringLiteral("バックアップファイルの保存先フォルダを選択してください"));
    EXPECT_EQ(dialogs.shown().at(1).text,
              QStringLiteral("バックアップファイルで上書きします。現在のデータは上書きされます。"
                             "\r\n実行してもよろしいですか？"));
    EXPECT_EQ(dialogs.shown().at(2).text, QStringLiteral("リストアしました。"));
    EXPECT_EQ(QDir(mFolders.database).entryList(QDir::Files),
              (QStringList{AddressFile, MembersFile}));
}

TEST_F(BackupRestoreTest, UnusableBackupFoldersLeaveTheLiveFilesByteIdentical)
{
    const QString good = folder(QStringLiteral("good"));
    makeDatabases(good, QStringLiteral("保存した宛先"));
    const QByteArray goodAddress = fileBytes(good + u'/' + AddressFile);
    const QByteArray goodMembers = fileBytes(good + u'/' + MembersFile);

    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const struct
    {
        const char *name;
        QByteArray address; // nothing: no file
        QByteArray members;
        const char *message;
    } cases[] = {
        {"address only", goodAddress, {}, "データベースファイルが見つかりません。\r\n"},
        {"members only", {}, goodMembers, "データベースファイルが見つかりません。\r\n"},
        {"not a database", "住所録です\r\n", goodMembers, "バックアップファイルを使えません。"},
        {"truncated", goodAddress, goodMembers.left(goodMembers.size() - 1024),
         "バックアップファイルを使えません。"},
        {"members file given as address file", goodMembers, goodMembers,
         "バックアップファイルを使えません。"},
    };
    const QByteArray liveAddress = live(AddressFile);
    const QByteArray liveMembers = live(MembersFile);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString backup = folder(QString::fromUtf8(c.name));
        if (!c.address.isEmpty())
            write(backup + u'/' + AddressFile, c.address);
        if (!c.members.isEmpty())
            write(backup + u'/' + MembersFile, c.members);

        ScriptedDialogs dialogs;
        dialogs.queueAnswer(backup);
        dialogs.queueAnswer(true);
        bool reloaded = false;
        EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, [&] { reloaded = true; }));
        EXPECT_FALSE(reloaded);
        ASSERT_EQ(dialogs.shown().size(), 2); // the folder, the message; no question
        EXPECT_EQ(dialogs.shown().at(1).heading, Notice);
        EXPECT_TRUE(dialogs.shown().at(1).text.startsWith(QString::fromUtf8(c.message)))
            << dialogs.shown().at(1).text.toStdString();
        EXPECT_EQ(live(AddressFile), liveAddress);
        EXPECT_EQ(live(MembersFile), liveMembers);
    }
}

TEST_F(BackupRestoreTest, CancelledQuestionOrFailedSwapLeavesTheLiveFilesByteIdentical)
{
    const QString backup = folder(QStringLiteral("backup"));
    makeDatabases(backup, QStringLiteral("保存した宛先"));
    const QByteArray liveAddress = live(AddressFile);
    const QByteArray liveMembers = live(MembersFile);

    ScriptedDialogs dialogs;
    dialogs.queueAnswer(backup);
    dialogs.queueAnswer(false);
    EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, {}));
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(live(AddressFile), liveAddress);

    // The members file cannot be moved aside: the address file, already
    // moved aside, goes back.
    QDir().mkpath(mFolders.database + u'/' + MembersFile + QStringLiteral(".before"));
    dialogs.queueAnswer(backup);
    dialogs.queueAnswer(true);
    EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, {}));
    EXPECT_TRUE(
        dialogs.shown().last().text.startsWith(QStringLiteral("リストアできませんでした。")));
    EXPECT_EQ(live(AddressFile), liveAddress);
    EXPECT_EQ(live(MembersFile), liveMembers);
    EXPECT_EQ(QDir(mFolders.database).entryList(QDir::Files),
              (QStringList{AddressFile, MembersFile}));
}

} // namespace
