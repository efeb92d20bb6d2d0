// The destination list read through dbQuery, beside the sqlite3 shell running
// the same query on the same file. Run: bench_store [--benchmark_filter=...]
#include "app/ScriptedDialogs.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Destinations = 100000;
const QString SearchText = QStringLiteral("千代田");
const char ShellPath[] = "/usr/bin/sqlite3";

// Left without a terminating ';' so the search can append its WHERE clause; callers add the ';'
// themselves.
const QString ListQuery = QStringLiteral(
    "SELECT ID,namae1 as \"cnt::text\",namae2 as \"cnt::text\",zipcode as \"cnt::text\","
    "area as \"cnt::text\",city as \"cnt::text\",location as \"cnt::text\","
    "building as \"cnt::text\",tel as \"cnt::text\" FROM address");
// Column order of the eight LIKE terms that boundSearch builds.
const char *const SearchColumns[] = {"namae1", "namae2",   "zipcode",  "area",
                                     "city",   "location", "building", "tel"};

// The search with its pattern bound eight times, as the program runs it.
QString boundSearch()
{
    // i = 0 appends " where namae1 like ?", and each later column appends " or <column> like ?".
    // That makes eight placeholders.
    QString sql = ListQuery;
    for (int i = 0; i < 8; ++i)
        sql += QStringLiteral("%1%2 like ?")
                   .arg(i == 0 ? u" where " : u" or ", QLatin1String(SearchColumns[i]));
    return sql + u';';
}

// The same search with the pattern written into the text, for the shell.
QString literalSearch()
{
    // Every '?' becomes '%千代田%'. This relies on ListQuery itself containing no '?'.
    return boundSearch().replace(u'?', QStringLiteral("'%") + SearchText + QStringLiteral("%'"));
}

QVariantList searchValues()
{
    // Eight copies of the same pattern, one per placeholder.
    return QVariantList(8, u'%' + SearchText + u'%');
}

class AddressFile
{
public:
    // Only every tenth row (i % 10 = 0) has a city containing 千代田, and no other column holds it,
    // so the search matches 10,000 rows. The phone is built from i; for example, i = 5 gives
    // 03-0005-0155.
    AddressFile()
    {
        createAddressDb(path());
        ScriptedDialogs dialogs;
        const int ran = dbExec(
            dialogs, path(),
            QStringLiteral(
                "INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,building,tel) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT '山田太郎' || i, CASE WHEN i % 3 = 0 THEN '株式会社オルベ' ELSE '' END, "
                "printf('%07d', (i * 7919) % 10000000), "
                "CASE i % 4 WHEN 0 THEN '東京都' WHEN 1 THEN '大阪府' WHEN 2 THEN '北海道' "
                "ELSE '福岡県' END, "
                "CASE WHEN i % 10 = 0 THEN '千代田区' ELSE '中央区' || (i % 50) END, "
                "'丸の内' || (i % 9 + 1) || '-' || (i % 30 + 1), "
                "CASE WHEN i % 2 = 0 THEN 'サンプルビル' || (i % 100) || '号室' ELSE '' END, "
                "'03-' || printf('%04d', i % 10000) || '-' || printf('%04d', (i * 31) % 10000) "
                "FROM n"),
            {Destinations});
        // A zero return from dbExec ends the program before any benchmark runs on an unfilled
        // file.
        if (!ran) {
            std::fprintf(stderr, "could not fill %s\n", qPrintable(path()));
            std::exit(1);
        }
    }
    QString path() const { return mDir.filePath(QStringLiteral("addressXe2.db3")); }

private:
    QTemporaryDir mDir;
};

// Built once on first use and shared by all four benchmarks, so the fill is never timed.
const AddressFile &addressFile()
{
    static const AddressFile file;
    return file;
}

void runQuery(benchmark::State &state, const QString &sql, const QVariantList &values)
{
    const QString path = addressFile().path();
    QStringList rows;
    for (auto _ : state) {
        dbQuery(rows, path, sql, values);
        benchmark::DoNotOptimize(rows.data());
    }
    // The size of rows after the last dbQuery call.
    state.counters["rows"] = double(rows.size());
}

void runShell(benchmark::State &state, const QString &sql)
{
    const QString path = addressFile().path();
    for (auto _ : state) {
        QProcess shell;
        // The shell's output goes to the null device instead of a pipe this process must read.
        shell.setStandardOutputFile(QProcess::nullDevice());
        // The SQL is the shell's second argument, so it runs the statement and exits without
        // reading standard input.
        shell.start(QString::fromLatin1(ShellPath), {path, sql});
        // No timeout (-1). On failure the benchmark is skipped and returns at once.
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0) {
            state.SkipWithError("the sqlite3 shell failed");
            return;
        }
    }
}

void BM_ListQuery_dbQuery(benchmark::State &state)
{
    runQuery(state, ListQuery + u';', {});
}
void BM_ListQuery_Shell(benchmark::State &state)
{
    runShell(state, ListQuery + u';');
}
void BM_ListSearch_dbQuery(benchmark::State &state)
{
    runQuery(state, boundSearch(), searchValues());
}
void BM_ListSearch_Shell(benchmark::State &state)
{
    runShell(state, literalSearch());
}

// Registration order runs each dbQuery benchmark just before its shell counterpart on the same
// file.
BENCHMARK(BM_ListQuery_dbQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListQuery_Shell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListSearch_dbQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListSearch_Shell)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // A QCoreApplication exists before any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
