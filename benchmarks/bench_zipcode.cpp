// The postal-code table at full size: lookup by code, the guide's search with
// the view filled, and the import of the whole list, each beside the sqlite3
// shell doing the same work on the same file in the same run. The *_Shell
// benchmarks time the whole shell process; for SQL statements their
// statement_ms counter is the shell's own timing (".timer on", which does not
// time dot-commands such as .import).
// Run: bench_zipcode [--benchmark_filter=...]
#include "app/ScriptedDialogs.h"
#include "store/SQLiteDatabase.h"
#include "store/ZipCodes.h"
#include "store/ZipImport.h"
#include "zipcode/ZipGuideDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

#if defined(ORVANEL_ZIPCODE_LIST) && defined(ORVANEL_ZIPCODE_DB)
// Both paths come from the build only when it defines both; otherwise both stay empty, and main
// refuses to run before any benchmark starts.
const QString ListPath = QStringLiteral(ORVANEL_ZIPCODE_LIST);
const QString DbPath = QStringLiteral(ORVANEL_ZIPCODE_DB);
#else
const QString ListPath;
const QString DbPath;
#endif
// Every *_Shell benchmark starts this executable; if it cannot start, waitForFinished fails,
// runShell returns -1 and the benchmark is skipped with an error.
const QString ShellPath = QStringLiteral("/usr/bin/sqlite3");
// The lookup benchmarks query this one code, so zipLookup and the shell fetch the same row.
const QString LookupCode = QStringLiteral("1000005");

QString shellSearch(const QString &text)
{
    // The text goes between % signs and fills all four %1 markers, so "千代田" searches '%千代田%' in
    // every column; an empty text gives '%%', which matches any non-null value.
    const QString pattern = QStringLiteral("'%") + text + QStringLiteral("%'");
    return QStringLiteral("SELECT ZIP_CODE,AREA,CITY,LOCATION FROM zipcode where ZIP_CODE LIKE %1 "
                          "or  AREA LIKE %1 or  CITY LIKE %1 or  LOCATION LIKE %1;")
        .arg(pattern);
}

// Runs the shell on file with the given input; returns the time the shell
// reports for its last timed statement, 0 when it timed none, or a negative
// value when it failed.
double runShell(const QString &file, const QString &input)
{
    QProcess shell;
    shell.start(ShellPath, {file});
    // Result rows go to /dev/null so they are not piped back, and ".timer on" makes the shell
    // print the "Run Time" lines that are parsed below.
    shell.write((QStringLiteral(".output /dev/null\n.timer on\n") + input + u'\n').toUtf8());
    // Closing standard input lets the shell reach end of input and exit after the last statement;
    // without it, the untimed wait below would never return.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        return -1;
    const QString output = QString::fromUtf8(shell.readAllStandardOutput());
    double seconds = 0;
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    // Each match overwrites the last, so only the final "Run Time" line counts: lines of 0.010 and
    // 0.250 give 0.25. With no timed statement, as for .import, the result stays 0.
    for (const QRegularExpressionMatch &match : runTime.globalMatch(output))
        seconds = match.captured(1).toDouble();
    return seconds;
}

// prepareInput runs with the timer paused, so building the input and any scratch setup is not
// counted; what is timed is the whole shell process, start to exit.
void shellBenchmark(benchmark::State &state, const std::function<QString()> &prepareInput,
                    const QString &file)
{
    double statementSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString input = prepareInput();
        state.ResumeTiming();
        const double seconds = runShell(file, input);
        // A failed run stops the benchmark at once and reports an error instead of a time.
        if (seconds < 0) {
            state.SkipWithError("the sqlite3 shell failed");
            return;
        }
        statementSeconds += seconds;
    }
    // With kAvgIterations the summed seconds are divided by the iteration count: 3 runs of 0.002 s
    // show statement_ms 2. The counter is left out when nothing was timed.
    if (statementSeconds > 0)
        state.counters["statement_ms"] =
            benchmark::Counter(statementSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_Lookup_zipLookup(benchmark::State &state)
{
    QStringList rows;
    // DoNotOptimize on the list's data keeps the lookup's result from being treated as unused.
    for (auto _ : state) {
        zipLookup(rows, DbPath, LookupCode);
        benchmark::DoNotOptimize(rows.data());
    }
    // The rows counter is the list's size after the last lookup.
    state.counters["rows"] = double(rows.size());
}

void BM_Lookup_Shell(benchmark::State &state)
{
    shellBenchmark(
        state,
        [] { return QStringLiteral("SELECT * FROM ZIPCODE Where ZIP_CODE='%1';").arg(LookupCode); },
        DbPath);
}

// The guide's search from the button to the painted view.
void guideSearch(benchmark::State &state, const QString &text)
{
    // Sizing, entering the text, showing the dialog and processing events all happen before the
    // loop, so the view exists and is laid out before timing begins.
    ScriptedDialogs dialogs;
    ZipGuideDialog guide(dialogs, DbPath, QString());
    guide.resize(720, 520);
    guide.searchFor(text);
    guide.show();
    QApplication::processEvents();
    auto *grid = guide.findChild<QTableView *>(QStringLiteral("StringGrid1"));
    for (auto _ : state) {
        guide.search();
        // repaint paints the viewport at once rather than scheduling it, so each iteration's time
        // includes painting the rows just found.
        grid->viewport()->repaint();
    }
    // The rows counter is the model's row count after the last search.
    state.counters["rows"] = double(grid->model()->rowCount());
}

void BM_Search_Guide_Chiyoda(benchmark::State &state)
{
    guideSearch(state, QStringLiteral("千代田"));
}
void BM_Search_Shell_Chiyoda(benchmark::State &state)
{
    shellBenchmark(
        state, [] { return shellSearch(QStringLiteral("千代田")); }, DbPath);
}
void BM_Search_Guide_Empty(benchmark::State &state)
{
    // An empty text is the guide's search with nothing typed; its shell counterpart uses the
    // pattern '%%'.
    guideSearch(state, QString());
}
void BM_Search_Shell_Empty(benchmark::State &state)
{
    shellBenchmark(
        state, [] { return shellSearch(QString()); }, DbPath);
}

// Holds a database path inside a temporary folder, which QTemporaryDir deletes with its contents
// when the object goes away. The same path is returned on every call.
class ScratchFile
{
public:
    QString path() const { return mDir.filePath(QStringLiteral("zipcode.db3")); }
    void remove() const { QFile::remove(path()); }

private:
    QTemporaryDir mDir;
};

void BM_Import_importZipList(benchmark::State &state)
{
    ScratchFile scratch;
    qsizetype rows = 0;
    for (auto _ : state) {
        // The old file is removed and the table created again outside the timing, so every import
        // fills an empty table.
        state.PauseTiming();
        scratch.remove();
        SQLiteDatabase(scratch.path()).execSQL(zipTableCreation());
        state.ResumeTiming();
        const ZipImportResult result = importZipList(ListPath, scratch.path());
        if (!result.ok) {
            // The import's own error text becomes the skip message.
            state.SkipWithError(qPrintable(result.error));
            return;
        }
        rows = result.rows;
    }
    state.counters["rows"] = double(rows);
}

void BM_Import_Shell(benchmark::State &state)
{
    ScratchFile scratch;
    shellBenchmark(
        state,
        [&] {
            // The shell imports the list as CSV into a fresh table of nine untyped columns, not
            // the table from zipTableCreation. Since .import is a dot-command, no statement_ms is
            // reported for it.
            scratch.remove();
            SQLiteDatabase(scratch.path())
                .execSQL(QStringLiteral("CREATE TABLE list(c0,c1,c2,c3,c4,c5,c6,c7,c8)"));
            return QStringLiteral(".import --csv %1 list").arg(ListPath);
        },
        scratch.path());
}

// Real time is measured because the shell's work runs in another process, which this process's CPU
// time would not include.
BENCHMARK(BM_Lookup_zipLookup)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Lookup_Shell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search_Guide_Chiyoda)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search_Shell_Chiyoda)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search_Guide_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search_Shell_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();
// A fixed five iterations, because each one rebuilds the whole table.
BENCHMARK(BM_Import_importZipList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Import_Shell)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used unless the caller chose one, so the guide dialog can be built
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A build without the table exits with 1 before the benchmark library reads its arguments.
    if (ListPath.isEmpty() || !QFile::exists(DbPath) || !QFile::exists(ListPath)) {
        std::fprintf(
            stderr,
            "bench_zipcode: the build has no postal-code table (see data/CMakeLists.txt)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
