/*
 * Tests backup and restore of the two database files, addressXe2.db3 and membersXe2.db3. Each test
 * starts from a live pair whose one destination carries a known name, so destinationName shows
 * which pair is in place. BackupCommands drives the dialogs through ScriptedDialogs, whose answers
 * must be queued in the order the command asks: the folder first, then the confirmation.
 * DatabaseBackup, DatabaseRestore and RestoreSwap are also called directly so that their timing,
 * integrity checks, locking and kill-at-any-step recovery can be examined. DatabaseFiles::prepare
 * stands for the next start of the program.
 */
#include "ExchangeTestHelpers.h"

#include "app/AppFolders.h"
#include "app/ScriptedDialogs.h"
#include "exchange/BackupCommands.h"
#include "exchange/DatabaseBackup.h"
#include "exchange/DatabaseRestore.h"
#include "exchange/SQLiteFileCopy.h"
#include "store/DatabaseFiles.h"
#include "store/DatabaseSchema.h"
#include "store/DatabaseUseLock.h"
#include "store/RestoreSwap.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

const QString AddressFile = QStringLiteral("addressXe2.db3");
const QString MembersFile = QStringLiteral("membersXe2.db3");
// Heading of the message that reports an unusable backup folder.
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

    // Makes the folder under the temporary directory if needed and returns its path, so tests can
    // name a folder and use it at once.
    QString folder(const QString &name) const
    {
        const QString path = mDir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Reads the live file as raw bytes, which lets tests prove a failed restore left it
    // byte-identical.
    QByteArray live(const QString &file) const
    {
        return fileBytes(mFolders.database + u'/' + file);
    }

    static QString destinationName(const QString &folder)
    {
        SQLiteTable table = SQLiteDatabase(folder + u'/' + AddressFile)
                                .getTable(QStringLiteral("SELECT NAMAE1 FROM address"));
        // Returns an empty string when the address table has no rows.
        return table.eof() ? QString() : table.fieldAsString(0);
    }

    bool backupInto(const QString &target, ScriptedDialogs &dialogs)
    {
        // The command's first question is the folder, so its answer must be queued before the
        // call.
        dialogs.queueAnswer(target);
        return BackupCommands::backup(dialogs, mFolders);
    }

    // A members file whose pages are each sound but whose index of memberitem
    // holds other keys than the table: the index page of a twin file with
    // other values, laid over the file's own.
    QByteArray membersWithDamagedIndex() const
    {
        // Builds two members files in the same way, with rows 1 to 40 of memberitem; only their
        // kind differs, 20 or 30. files[kind == 30] puts the kind-20 file at index 0 and the
        // kind-30 file at index 1.
        QByteArray files[2];
        QString indexPage;
        for (int kind : {20, 30}) {
            const QString path = mDir.filePath(QStringLiteral("index%1.db3").arg(kind));
            createMembersDb(path);
            SQLiteDatabase database(path);
            for (int id = 1; id <= 40; ++id)
                database.execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind) VALUES(?,?)"),
                                 {id, kind});
            // The root page of memberitem's automatic index, as recorded in sqlite_master. The
            // second file was built the same way, so its value is used for both.
            indexPage = database
                            .getTable(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE "
                                                     "name='sqlite_autoindex_memberitem_1'"))
                            .fieldAsString(0);
            files[kind == 30] = fileBytes(path);
        }
        constexpr int PageSize = 4096;
        // Pages are numbered from 1 and assumed to be 4096 bytes, so root page 3 starts at byte
        // 8192. Copying that page from the kind-30 file gives index entries that no table row
        // matches, while every page stays well formed on its own.
        const qsizetype at = (indexPage.toInt() - 1) * PageSize;
        return files[0].replace(at, PageSize, files[1].mid(at, PageSize));
    }

    QTemporaryDir mDir;
    AppFolders mFolders;
};

TEST_F(BackupRestoreTest, EachBackupGoesIntoANewDatedFolderInsideTheChosenOne)
{
    // The chosen folder does not exist yet: it is made.
    const QString chosen = mDir.filePath(QStringLiteral("nightly/backups"));
    // A fixed time makes the folder name predictable: 2026-12-13 at 09:30 becomes
    // orvanel-backup-2026-12-13-0930.
    const QDateTime at(QDate(2026, 12, 13), QTime(9, 30));
    const DatabaseBackup::Result first = DatabaseBackup::backup(mFolders.database, chosen, at);
    ASSERT_EQ(first.error, QString());
    EXPECT_EQ(first.folder, chosen + QStringLiteral("/orvanel-backup-2026-12-13-0930"));
    EXPECT_EQ(destinationName(first.folder), QStringLiteral("今の宛先"));
    // problem returns an empty string for a copy that opens cleanly and holds the members tables.
    EXPECT_EQ(SQLiteFileCopy::problem(first.folder + u'/' + MembersFile, membersTables()),
              QString());

    // A second backup in the same minute goes beside it and changes nothing there.
    SQLiteDatabase(mFolders.database + u'/' + AddressFile)
        .execSQL(QStringLiteral("UPDATE address SET NAMAE1='後の宛先'"));
    // Kept so that the second backup can be shown to leave the first folder's bytes alone.
    const QByteArray before = fileBytes(first.folder + u'/' + AddressFile);
    const DatabaseBackup::Result second = DatabaseBackup::backup(mFolders.database, chosen, at);
    ASSERT_EQ(second.error, QString());
    // The same minute's name is taken, so the second folder gets "-2" appended instead of
    // overwriting the first.
    EXPECT_EQ(second.folder, first.folder + QStringLiteral("-2"));
    EXPECT_EQ(destinationName(second.folder), QStringLiteral("後の宛先"));
    EXPECT_EQ(fileBytes(first.folder + u'/' + AddressFile), before);

    // Through the command: the message names the new folder.
    ScriptedDialogs dialogs;
    ASSERT_TRUE(backupInto(chosen, dialogs));
    EXPECT_EQ(dialogs.shown().first().heading,
              QStringLiteral("保存先にフォルダを選択してください"));
    const QString text = dialogs.shown().last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("バックアップしました。\r\n") + chosen +
                                QStringLiteral("/orvanel-backup-")))
        << text.toStdString();
    // Two folders come from the fixed-time calls and one from the command, whatever time it ran
    // at.
    EXPECT_EQ(QDir(chosen).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(BackupRestoreTest, ABackupKilledBetweenItsFilesBlocksNeitherBackupNorRestore)
{
    const QString chosen = folder(QStringLiteral("backups"));
    const QDateTime at(QDate(2026, 12, 13), QTime(9, 30));
    ASSERT_EQ(DatabaseBackup::backup(mFolders.database, chosen, at).error, QString());
    // What a kill while the members file was being copied leaves: a newer
    // folder with the address file and part of the members file.
    const QString killed = chosen + QStringLiteral("/orvanel-backup-2026-12-13-0931");
    // The killed folder has a complete address file but only a members file named with ".part",
    // which is how an unfinished copy looks.
    QDir().mkpath(killed);
    QFile::copy(mFolders.database + u'/' + AddressFile, killed + u'/' + AddressFile);
    QFile::copy(mFolders.database + u'/' + MembersFile,
                killed + u'/' + MembersFile + QStringLiteral(".part"));

    const DatabaseBackup::Result next =
        DatabaseBackup::backup(mFolders.database, chosen, at.addSecs(60));
    ASSERT_EQ(next.error, QString());
    // The killed folder still occupies the 0931 name, so the next backup at 09:31 becomes 0931-2.
    EXPECT_EQ(next.folder, killed + QStringLiteral("-2"));
    // The newest complete backup is the one a restore offers.
    EXPECT_EQ(DatabaseRestore::backupFolderIn(chosen), next.folder);
    QDir(next.folder).removeRecursively();
    // The killed 0931 folder is newer but incomplete, so once 0931-2 is gone, the 0930 backup is
    // the one offered.
    EXPECT_EQ(DatabaseRestore::backupFolderIn(chosen),
              chosen + QStringLiteral("/orvanel-backup-2026-12-13-0930"));
}

TEST_F(BackupRestoreTest, BackupTakenWhileAnotherConnectionWritesIsAConsistentDatabase)
{
    // The writer's small cache makes it write pages of its open transaction
    // into the file, so a byte copy taken now would hold half a transaction.
    std::promise<void> pagesWritten;
    // The writer opens its own connection and fills one transaction of 2000 rows. It signals once
    // the rows are in, then holds the transaction open for 300 ms before committing.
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
    // The backup must start only after the transaction's pages may already be in the file, or the
    // test would not exercise the case.
    pagesWritten.get_future().wait();

    const DatabaseBackup::Result backup =
        DatabaseBackup::backup(mFolders.database, folder(QStringLiteral("backup")));
    // Joined before any ASSERT can return from the test, because destroying a std::thread that is
    // still joinable ends the program.
    writer.join();
    ASSERT_EQ(backup.error, QString());
    const QString target = backup.folder;

    EXPECT_EQ(SQLiteFileCopy::problem(target + u'/' + AddressFile, addressTables()), QString());
    // The backup waited for the transaction and holds all of it.
    SQLiteTable count = SQLiteDatabase(target + u'/' + AddressFile)
                            .getTable(QStringLiteral("SELECT count(*) FROM address"));
    // 2001 is the one row from SetUp plus the writer's 2000, so the copy contains the whole
    // committed transaction and no part of it is missing.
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
    // The second answer confirms the overwrite question; the reload callback records the name it
    // finds in the live folder.
    dialogs.queueAnswer(true);
    QStringList reloadedWith;
    ASSERT_TRUE(BackupCommands::restore(
        dialogs, mFolders, [&] { reloadedWith.append(destinationName(mFolders.database)); }));

    // The callback ran once, and it already saw the restored name, so the swap is complete before
    // the reload happens.
    EXPECT_EQ(reloadedWith, QStringList{QStringLiteral("保存した宛先")});
    EXPECT_EQ(live(MembersFile), fileBytes(backup + u'/' + MembersFile));
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().at(0).heading,
              QStringLiteral("バックアップファイルの保存先フォルダを選択してください"));
    EXPECT_EQ(dialogs.shown().at(1).text,
              QStringLiteral("バックアップファイルで上書きします。現在のデータは上書きされます。"
                             "\r\n実行してもよろしいですか？"));
    EXPECT_EQ(dialogs.shown().at(2).text, QStringLiteral("リストアしました。"));
    // QDir::Files lists no hidden entries, so this shows that no working copies are left beside
    // the live pair.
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
    // The files hold their texts in UTF-16, as the program makes them.
    const auto edited = [](QByteArray bytes, const char *from, const char *to) {
        const auto utf16 = [](const char *text) {
            const QString string = QString::fromLatin1(text);
            return QByteArray(reinterpret_cast<const char *>(string.utf16()), string.size() * 2);
        };
        EXPECT_TRUE(bytes.contains(utf16(from))) << from;
        return bytes.replace(utf16(from), utf16(to));
    };
    const QString other = folder(QStringLiteral("other"));
    // This database has tables named address and company, but their columns are not the program's.
    SQLiteDatabase(other + u'/' + AddressFile).execSQL(QStringLiteral("CREATE TABLE address(x)"));
    SQLiteDatabase(other + u'/' + AddressFile).execSQL(QStringLiteral("CREATE TABLE company(y)"));
    const char *const unusable = "バックアップファイルを使えません。";
    const struct
    {
        const char *name;
        QByteArray address; // nothing: no file
        QByteArray members;
        const char *message;
        const char *reason;
    } cases[] = {
        {"damaged index", goodAddress, membersWithDamagedIndex(), unusable,
         "row 1 missing from index sqlite_autoindex_memberitem_1"},
        {"damaged table text", edited(goodAddress, "TABLE company(", "TABLE company["), goodMembers,
         unusable, "malformed database schema (company)"},
        {"tables without the program's columns", fileBytes(other + u'/' + AddressFile), goodMembers,
         unusable, "テーブル address の列がこのプログラムのものと違います。"},
        {"one column of another type", edited(goodAddress, "KIND INTEGER", "KIND INTEGEX"),
         goodMembers, unusable, "テーブル address の列がこのプログラムのものと違います。"},
        {"address only",
         goodAddress,
         {},
         "データベースファイルが見つかりません。\r\n",
         "membersXe2.db3"},
        {"members only",
         {},
         goodMembers,
         "データベースファイルが見つかりません。\r\n",
         "addressXe2.db3"},
        {"not a database", "住所録です\r\n", goodMembers, unusable, "file is not a database"},
        {"truncated", goodAddress, goodMembers.left(goodMembers.size() - 1024), unusable,
         "ファイルが途中で切れています。"},
        {"members file given as address file", goodMembers, goodMembers, unusable,
         "テーブル address がありません。"},
    };
    const QByteArray liveAddress = live(AddressFile);
    const QByteArray liveMembers = live(MembersFile);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so files from one case cannot leak into the next.
        const QString backup = folder(QString::fromUtf8(c.name));
        if (!c.address.isEmpty())
            write(backup + u'/' + AddressFile, c.address);
        if (!c.members.isEmpty())
            write(backup + u'/' + MembersFile, c.members);

        ScriptedDialogs dialogs;
        dialogs.queueAnswer(backup);
        dialogs.queueAnswer(true);
        bool reloaded = false;
        // The reload callback must stay unused whenever the restore returns false.
        EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, [&] { reloaded = true; }));
        EXPECT_FALSE(reloaded);
        // The backup is judged before the overwrite question is asked, so the queued true is never
        // used.
        ASSERT_EQ(dialogs.shown().size(), 2); // the folder, the message; no question
        EXPECT_EQ(dialogs.shown().at(1).heading, Notice);
        EXPECT_TRUE(dialogs.shown().at(1).text.startsWith(QString::fromUtf8(c.message)))
            << dialogs.shown().at(1).text.toStdString();
        EXPECT_TRUE(dialogs.shown().at(1).text.contains(QString::fromUtf8(c.reason)))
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
    // Answering false to the overwrite question ends the restore with the folder picker and the
    // question as the only dialogs shown.
    EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, {}));
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(live(AddressFile), liveAddress);

    // The members file's copy cannot be written beside it: the address file's
    // copy, already made, is thrown away and nothing live is touched.
    QDir().mkpath(mFolders.database + u'/' + MembersFile + QStringLiteral(".restore"));
    dialogs.queueAnswer(backup);
    dialogs.queueAnswer(true);
    EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, {}));
    EXPECT_TRUE(
        dialogs.shown().last().text.startsWith(QStringLiteral("リストアできませんでした。")));
    EXPECT_EQ(live(AddressFile), liveAddress);
    EXPECT_EQ(live(MembersFile), liveMembers);
    // Only the live pair remains, so the incoming copy of the address file that had already been
    // written has been removed.
    EXPECT_EQ(QDir(mFolders.database).entryList(QDir::Files),
              (QStringList{AddressFile, MembersFile}));
}

TEST_F(BackupRestoreTest, AKillAtAnyStepOfTheSwapLeavesTheOldOrTheNewFilesWholeAtTheNextStart)
{
    const QString backup = folder(QStringLiteral("backup"));
    makeDatabases(backup, QStringLiteral("保存した宛先"));
    const QByteArray oldFiles[] = {live(AddressFile), live(MembersFile)};
    const QByteArray newFiles[] = {fileBytes(backup + u'/' + AddressFile),
                                   fileBytes(backup + u'/' + MembersFile)};
    const QStringList names = {AddressFile, MembersFile};
    // Runs at the start of each round, because the previous round's recovery and restore have put
    // the new files in place.
    const auto putBack = [&](const QByteArray(&files)[2]) {
        for (int i = 0; i < 2; ++i) {
            QFile file(mFolders.database + u'/' + names[i]);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(files[i]);
        }
    };
    const auto onDisk = [&] {
        return std::vector<QByteArray>{live(AddressFile), live(MembersFile)};
    };

    RestoreSwap swap(mFolders.database, names);
    const std::vector<QByteArray> before(std::begin(oldFiles), std::end(oldFiles));
    const std::vector<QByteArray> after(std::begin(newFiles), std::end(newFiles));
    // Killed while copying (a copy cut short, no marker), then before each step.
    for (int stop = -1; stop < swap.stepCount(); ++stop) {
        SCOPED_TRACE(stop);
        putBack(oldFiles);
        QFile::copy(backup + u'/' + AddressFile, swap.incoming(AddressFile));
        if (stop < 0) {
            QFile(swap.incoming(AddressFile)).resize(2048);
        } else {
            QFile::copy(backup + u'/' + MembersFile, swap.incoming(MembersFile));
            ASSERT_EQ(swap.run(stop), false);
        }
        // A journal beside the old file goes with it.
        QFile journal(mFolders.database + u'/' + AddressFile + QStringLiteral("-journal"));
        // From step 1 on, while the old address file is still in place, a journal is written
        // beside it. The listing below then shows that recovery removes the journal together with
        // the old file.
        if (stop >= 1 && QFile::exists(swap.incoming(AddressFile)))
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.close();

        const QString note = DatabaseFiles::prepare(mFolders).restoreNote;
        const bool finished = stop >= 1;
        // Stopping before step 0 rolls back to the old pair, and stopping at step 1 or later is
        // carried through to the new pair. The note tells the user which of the two happened.
        EXPECT_EQ(onDisk(), finished ? after : before);
        EXPECT_TRUE(note.contains(finished ? QStringLiteral("最後まで行いました")
                                           : QStringLiteral("取り消しました")))
            << note.toStdString();
        // The lock file that prepare leaves is hidden, so Hidden is needed to list it; apart from
        // it, only the live pair may remain.
        EXPECT_EQ(QDir(mFolders.database).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral(".in-use.lock"), AddressFile, MembersFile}));
        // A start with nothing left over says nothing, and the next restore runs.
        EXPECT_EQ(DatabaseFiles::prepare(mFolders).restoreNote, QString());
        // Once recovery is done, a full restore must run without error, so each round ends with
        // the new pair again.
        EXPECT_EQ(DatabaseRestore::restore(mFolders.database, backup), QString());
    }
}

TEST_F(BackupRestoreTest, ARestoreWaitsForPrintsAndImportsOfAnyCopyOrRefuses)
{
    const QString backup = folder(QStringLiteral("backup"));
    makeDatabases(backup, QStringLiteral("保存した宛先"));
    const QByteArray liveAddress = live(AddressFile);

    // A print or import that goes on past the wait: refused, nothing touched.
    {
        // A shared lock stands for a print or import. The restore's 200 ms wait expires while the
        // lock is still held, so the restore is refused.
        const DatabaseUseLock printing(mFolders.database, DatabaseUseLock::Mode::Shared, {});
        ASSERT_TRUE(printing.held());
        const QString error =
            DatabaseRestore::restore(mFolders.database, backup, std::chrono::milliseconds(200));
        EXPECT_EQ(error, QStringLiteral("リストアできませんでした。\r\n印刷か取り込みが実行中です。"
                                        "終わってから、もう一度お試しください。"));
        EXPECT_EQ(live(AddressFile), liveAddress);
    }

    // One that ends within the wait: its last row is in the file before the
    // restore replaces it, never written into a file already swapped out.
    std::promise<void> started;
    std::atomic<bool> written = false;
    // The thread holds a shared lock for about 300 ms and writes a row just before the lock is
    // released when the thread's function ends.
    std::thread printing([&] {
        const DatabaseUseLock inUse(mFolders.database, DatabaseUseLock::Mode::Shared, {});
        SQLiteDatabase members(mFolders.database + u'/' + MembersFile);
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        members.execSQL(QStringLiteral("INSERT INTO sender(namae1) VALUES('印刷中')"));
        written = true;
    });
    started.get_future().wait();
    const QString error = DatabaseRestore::restore(mFolders.database, backup);
    // The restore returned only after the row was written, so it waited for the shared lock and
    // did not give up or go around it.
    EXPECT_TRUE(written);
    printing.join();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(destinationName(mFolders.database), QStringLiteral("保存した宛先"));
    // The members file equals the backup byte for byte, so the late row went into the old file,
    // which was then replaced.
    EXPECT_EQ(live(MembersFile), fileBytes(backup + u'/' + MembersFile));
}

// Stopped while the backup is checked, or after one file of the two has been
// copied beside the live ones: the live files stay as they were, nothing is
// left beside them, and the user is told.
TEST_F(BackupRestoreTest, ARestoreStoppedBeforeTheSwapLeavesTheLiveFilesAsTheyWere)
{
    const QString backup = folder(QStringLiteral("backup"));
    makeDatabases(backup, QStringLiteral("保存した宛先"));
    const QByteArray liveAddress = live(AddressFile);
    const QByteArray liveMembers = live(MembersFile);
    const struct
    {
        int stage;
        const char *task;
    } stops[] = {{1, "バックアップファイルを確認しています…"},
                 {2, "データベースファイルをコピーしています…"}};
    for (const auto &stop : stops) {
        ScriptedDialogs dialogs;
        dialogs.queueAnswer(backup);
        dialogs.queueAnswer(true);
        // The scripted dialogs stop the progress at stage 1 or 2. The check below requires exactly
        // that many stages to have been shown, and the last of them to name the task where the
        // stop happened.
        dialogs.stopProgressAt(1, stop.stage);
        EXPECT_FALSE(BackupCommands::restore(dialogs, mFolders, {})) << stop.task;
        EXPECT_EQ(dialogs.shownTexts().last(),
                  QStringLiteral("リストアを中止しました。データベースファイルは元のままです。"));
        ASSERT_EQ(dialogs.progressStages().size(), stop.stage) << stop.task;
        EXPECT_EQ(dialogs.progressStages().last().task, QString::fromUtf8(stop.task));
        EXPECT_EQ(live(AddressFile), liveAddress) << stop.task;
        EXPECT_EQ(live(MembersFile), liveMembers) << stop.task;
        QStringList files = QDir(mFolders.database).entryList(QDir::Files | QDir::Hidden);
        // The restore's lock file may remain; any other leftover beside the live pair fails the
        // test.
        files.removeOne(QStringLiteral(".in-use.lock")); // the lock every restore takes
        EXPECT_EQ(files, (QStringList{AddressFile, MembersFile})) << stop.task;
    }
}

} // namespace
