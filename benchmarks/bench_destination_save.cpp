// Saving one destination with 100,000 in the address book and showing the
// refreshed list, beside the sqlite3 shell running the same statements on the
// same files in the same run; and opening the destination dialog.
//   BM_Save                    the save alone
//   BM_SaveAndReadList         the save (one transaction over both files) and
//                              the list read as rows
//   BM_SaveAndShowList         the same with the list widget filled
//   BM_SaveAndReadList_Shell   the shell process doing the same statements,
//                              list rows written to /dev/null (process start included);
//                              shell_cpu_ms is the shell's own processor time
//   BM_SelectAllThenCancelAll  ticking and unticking every listed destination
//                              (each re-reads the list, as the commands do)
//   BM_OpenEditDialog          opening the dialog on a stored destination until
//                              it is on the screen (then closed)
// Run: QT_QPA_PLATFORM=offscreen bench_destination_save [--benchmark_filter=...]
#include "addressbook/CustomerEditDialog.h"
#include "addressbook/DestinationBook.h"
#include "addressbook/DestinationListPanel.h"
#include "addressbook/DestinationStore.h"
#include "addressbook/PhraseListDialog.h"
#include "addressbook/SenderTree.h"
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int Destinations = 100000;
const QString ShellPath = QStringLiteral("/usr/bin/sqlite3");

class AddressBook
{
public:
    AddressBook()
    {
        // Both folders point at the temporary directory before any database path is taken from
        // `folders`.
        folders.database = mDir.path();
        folders.install = mDir.path();
        createAddressDb(folders.addressDbPath());
        createMembersDb(folders.membersDbPath());
        SQLiteDatabase address(folders.addressDbPath());
        // 100,000 destinations, one per CTE value i. The phone is built from i; for example, i =
        // 12345 gives 03-2345-0000.
        address.execSQL(
            QStringLiteral(
                "INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,building,tel) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT '山田太郎' || i, '', printf('%07d', (i * 7919) % 10000000), '東京都', "
                "'中央区' || (i % 50), '丸の内' || (i % 9 + 1), '', "
                "'03-' || printf('%04d', i % 10000) || '-0000' FROM n"),
            {Destinations});
        SQLiteDatabase members(folders.membersDbPath());
        // One memberitem row for every destination id 1 … Destinations. Each has kind 40 and
        // companyID 1, the same 40 passed to DestinationStore and Editions::byCode below.
        members.execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,itemname1) "
                                       "SELECT i, 40, 1, 'りんご' FROM (WITH RECURSIVE n(i) AS "
                                       "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                       "SELECT i FROM n)"),
                        {Destinations});
    }

    AppFolders folders;

private:
    QTemporaryDir mDir;
};

// A function-local static, built on first use and shared by every benchmark in this file. Each
// save or shell run inserts a new destination into the same files, so the list that later
// benchmarks read keeps growing. Their "rows" counters show the count they ended with.
AddressBook &book()
{
    static AddressBook instance;
    return instance;
}

// Fields in DestinationAddress order. The same values appear in the INSERT in shellStatements, so
// both paths write identical rows.
DestinationAddress newAddress()
{
    return {QStringLiteral("新規太郎"),
            QString(),
            QStringLiteral("1000005"),
            QStringLiteral("東京都"),
            QStringLiteral("千代田区"),
            QStringLiteral("丸の内1-1"),
            QString(),
            QStringLiteral("03-1234-5678"),
            QStringLiteral("備考")};
}

// companyId "1", the first item name and arriveDate "//" match the memberitem values in
// shellStatements. All other settings keep their defaults.
DestinationSettings newSettings()
{
    DestinationSettings s;
    s.companyId = QStringLiteral("1");
    s.itemNames[0] = QStringLiteral("みかん");
    s.arriveDate = QStringLiteral("//");
    return s;
}

void BM_SaveAndReadList(benchmark::State &state)
{
    const AppFolders &folders = book().folders;
    // Kind 40, the same value the constructor's memberitem rows and the Session edition use.
    const DestinationStore store(folders.addressDbPath(), folders.membersDbPath(), 40);
    const DestinationBook list(folders.addressDbPath(), folders.membersDbPath());
    qsizetype rows = 0;
    for (auto _ : state) {
        // Each iteration calls save with the same first argument and fresh values, so one
        // destination is added per iteration. The list read after it includes every earlier
        // addition.
        store.save(-1, newAddress(), newSettings());
        rows = list.customerRead({}, {}).size();
    }
    state.counters["rows"] = double(rows);
}

void BM_Save(benchmark::State &state)
{
    const AppFolders &folders = book().folders;
    const DestinationStore store(folders.addressDbPath(), folders.membersDbPath(), 40);
    for (auto _ : state)
        store.save(-1, newAddress(), newSettings());
}

void BM_SaveAndShowList(benchmark::State &state)
{
    const AppFolders &folders = book().folders;
    ScriptedDialogs dialogs;
    // A Session over edition 40 and the shared folders, built before the panel that reads through
    // it.
    Session session(Editions::byCode(40), folders, dialogs);
    DestinationListPanel panel(session);
    const DestinationStore store(folders.addressDbPath(), folders.membersDbPath(), 40);
    for (auto _ : state) {
        store.save(-1, newAddress(), newSettings());
        // Refills the panel's list after each save. The row count is read from the view's model
        // once the loop ends.
        panel.customerRead();
    }
    state.counters["rows"] = double(panel.list()->model()->rowCount());
}

// The statements the program runs, as the shell takes them.
QString shellStatements()
{
    // ATTACH lets one BEGIN … COMMIT span both files. last_insert_rowid() is stored in a temp
    // table right after the address INSERT, so the count and the memberitem INSERT use that new
    // id. The temp table is created again on each run because every iteration starts a new shell
    // process. %1 is filled with the members file path.
    return QStringLiteral(
               "ATTACH DATABASE '%1' AS members;\n"
               "BEGIN;\n"
               "INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING,TEL,NOTES) "
               "VALUES('新規太郎','','1000005','東京都','千代田区','丸の内1-1','','03-1234-5678','"
               "備考');\n"
               "CREATE TEMP TABLE new_id AS SELECT last_insert_rowid() AS id;\n"
               "select count(*) from members.memberitem WHERE userID=(SELECT id FROM new_id) and "
               "kind='40';\n"
               "INSERT INTO members.memberitem(userid,kind,companyID,uriage,itemname1,itemname2,"
               "itemname3,itemname4,itemname5,arrivedate,timeselect,daibiki,num,kg,charge,hoken,"
               "NOTES) "
               "SELECT id,'40','1','','みかん','','','','','//','','','','','','','備考' FROM "
               "new_id;\n"
               "COMMIT;\n"
               "SELECT ID,namae1,namae2,zipcode,area,city,location,building,tel FROM address;\n")
        .arg(book().folders.membersDbPath());
}

// RUSAGE_CHILDREN sums user and system time of terminated, waited-for children. Seconds and
// microseconds are combined; for example, 1 s + 250000 µs gives 1.25.
double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_SaveAndReadList_Shell(benchmark::State &state)
{
    // `.output /dev/null` comes first, so the final list SELECT is run but its rows are thrown
    // away. The whole script is sent on standard input.
    const QByteArray input = (QStringLiteral(".output /dev/null\n") + shellStatements()).toUtf8();
    // Baseline taken before the loop. The difference after it covers only the shells this
    // benchmark waited for, divided by the iteration count to give milliseconds per run.
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        QProcess shell;
        // The address file is the main database; members is attached by the script. Closing the
        // write channel gives the shell end of input, so it exits after the last statement.
        shell.start(ShellPath, {book().folders.addressDbPath()});
        shell.write(input);
        shell.closeWriteChannel();
        // No timeout (-1). On failure the benchmark is skipped and returns before the CPU counter
        // is set.
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0) {
            state.SkipWithError("the sqlite3 shell failed");
            return;
        }
    }
    // The shell's own processor time, comparable with the CPU column of the others.
    state.counters["shell_cpu_ms"] =
        (childCpuSeconds() - cpuBefore) * 1000 / double(state.iterations());
}

void BM_SelectAllThenCancelAll(benchmark::State &state)
{
    ScriptedDialogs dialogs;
    // A panel over the shared address book, whose size depends on how many saves the earlier
    // benchmarks made.
    Session session(Editions::byCode(40), book().folders, dialogs);
    DestinationListPanel panel(session);
    for (auto _ : state) {
        panel.selectAll();
        panel.cancelAll();
    }
    state.counters["rows"] = double(panel.list()->model()->rowCount());
}

void BM_OpenEditDialog(benchmark::State &state)
{
    const AppFolders &folders = book().folders;
    ScriptedDialogs dialogs;
    Session session(Editions::byCode(40), folders, dialogs);
    // The zip guide and phrase list dialogs the edit dialog is built with, over the shared
    // folders' files.
    ZipGuideDialog guide(dialogs, folders.zipDbPath(), folders.install);
    PhraseListDialog phrases(dialogs, folders.membersDbPath());
    SenderTree senders;
    // Four senders with ids "1" to "4", handed to the dialog below as its sender source.
    for (int id = 1; id <= 4; ++id)
        senders.addSender(QString::number(id), QStringLiteral("会社名%1").arg(id));
    CustomerEditDialog dialog(session, guide, phrases);
    dialog.setSenderSource(&senders);
    for (auto _ : state) {
        // Closed as soon as the event loop runs, that is once it is shown.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        // Destinations / 2 is 50,000, within the count of rows the constructor inserts.
        dialog.openEdit(Destinations / 2);
    }
}

// Benchmarks run in registration order, so BM_Save runs first. Each later one starts with the
// destinations the earlier ones added.
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAndReadList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAndShowList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAndReadList_Shell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectAllThenCancelAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenEditDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // QApplication is required for the panels and dialogs. The platform comes from the
    // environment.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
