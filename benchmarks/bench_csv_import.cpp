// Importing 10,000 rows of the CSV editor's temporary file into fresh address
// and members files, beside the sqlite3 shell's .import of the same rows into a
// table of the address file. Run: bench_csv_import [--benchmark_filter=...]
#include "exchange/CsvImport.h"
#include "exchange/ImportTempFile.h"
#include "store/DatabaseSchema.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;
const char ShellPath[] = "/usr/bin/sqlite3";

// Distinct names, half of them with prefecture and city in one field, as the
// order CSVs of shops give them.
QStringList tempFileLines()
{
    QStringList lines;
    for (int i = 0; i < Rows; ++i) {
        const bool joined = i % 2 == 0;
        lines.append(ImportTempFile::line(
            {QStringLiteral("山田 太郎%1").arg(i), QStringLiteral("様"), QStringLiteral("100-0005"),
             joined ? QStringLiteral("東京都千代田区") : QStringLiteral("大阪府"),
             joined ? QString() : QStringLiteral("大阪市北区"), QStringLiteral("丸の内1-%1").arg(i),
             QStringLiteral("第%1ビル").arg(i % 50), QStringLiteral("03-1234-5678"), QString(),
             QString::number(1000 + i), QStringLiteral("りんご"), QStringLiteral("みかん"),
             QString(), QString()}));
    }
    return lines;
}

void BM_CsvImport(benchmark::State &state)
{
    const QStringList lines = tempFileLines();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString address = dir.filePath(QStringLiteral("addressXe2.db3"));
        const QString members = dir.filePath(QStringLiteral("membersXe2.db3"));
        createAddressDb(address);
        createMembersDb(members);
        state.ResumeTiming();
        const CsvImport::Result result =
            CsvImport(address, members).run(lines, {30, false, QStringLiteral("1")});
        if (result.destinationsAdded != Rows || result.settingsAdded != Rows)
            state.SkipWithError("not every row was imported");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same rows as a plain CSV file (the temporary file's lines, one more
// comma-free column each) loaded by the shell with .import.
void BM_Sqlite3ShellImport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("rows.csv"));
    QStringList lines = tempFileLines();
    for (QString &line : lines)
        line.chop(1);
    QFile file(csv);
    file.open(QIODevice::WriteOnly);
    file.write(lines.join(u'\n').toUtf8() + '\n');
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        const QString address = dir.filePath(QStringLiteral("shell.db3"));
        QFile::remove(address);
        createAddressDb(address);
        state.ResumeTiming();
        QProcess shell;
        shell.start(QString::fromLatin1(ShellPath),
                    {address, QStringLiteral("CREATE TABLE rows(n1,n2,zip,area,city,loc,bld,tel,"
                                             "notes,amount,i1,i2,i3,i4);"),
                     QStringLiteral(".import --csv ") + csv + QStringLiteral(" rows")});
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_Sqlite3ShellImport)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
