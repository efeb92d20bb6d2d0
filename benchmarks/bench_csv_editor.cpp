// The CSV editor opening an order file of 10,000 rows and showing it again
// after one change of the column mapping. Run: bench_csv_editor
#include "app/ScriptedDialogs.h"
#include "csvimport/CsvImportWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Number of data rows written after the header line, and so the number of rows each benchmark's
// file holds.
constexpr int Rows = 10000;

QString writeOrders(const QTemporaryDir &dir)
{
    // Each line ends in CRLF. The `%N` fields vary by row: for i = 15, i % 3 == 0 picks "100005",
    // i % 5 == 0 picks "312345678", i % 7 gives item suffix 1 and the amount is 1015. Other rows
    // get the hyphenated forms, so the file mixes both shapes of postal code and phone.
    QString text = QStringLiteral("氏名,郵便番号,住所,番地,電話,商品名,金額\r\n");
    for (int i = 0; i < Rows; ++i)
        text += QStringLiteral("顧客%1,%2,東京都千代田区,1-%1,%3,商品%4,%5\r\n")
                    .arg(i)
                    .arg(i % 3 == 0 ? QStringLiteral("100005") : QStringLiteral("530-0001"))
                    .arg(i % 5 == 0 ? QStringLiteral("312345678") : QStringLiteral("06-1234-5678"))
                    .arg(i % 7)
                    .arg(1000 + i);
    const QString path = dir.filePath(QStringLiteral("orders.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The text is written in the windows-31j encoding, not UTF-8, so the bytes the editor reads
    // are in that encoding.
    file.write(QStringEncoder("windows-31j").encode(text));
    return path;
}

void BM_OpenOrderFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString csv = writeOrders(dir);
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        // The window is built and destroyed inside the loop. Each iteration therefore times
        // construction, opening and teardown, not openFile alone.
        CsvImportWindow window(dir.path(), 20, dialogs);
        if (!window.openFile(csv))
            state.SkipWithError("not opened");
    }
}
BENCHMARK(BM_OpenOrderFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ChangeOneColumn(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString csv = writeOrders(dir);
    ScriptedDialogs dialogs;
    CsvImportWindow window(dir.path(), 20, dialogs);
    window.openFile(csv);
    int column = 0;
    for (auto _ : state)
        window.fieldColumn(1)->setCurrentIndex(++column % 2);
}
BENCHMARK(BM_ChangeOneColumn)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used only when the caller named none, so the widget benchmarks run
    // without a display. It must be set before QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
