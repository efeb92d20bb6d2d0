// The order book with 10,000 orders of two item lines each: the import that
// keeps them beside the same rows imported without orders, listing the book,
// and the shipment confirmation of every order once their labels are printed
// and numbered. Printing is timed by hand with orvanel-cli print --orders new
// (see README). Run: bench_order_book [--benchmark_filter=...]
#include "exchange/CsvImport.h"
#include "exchange/ImportTempFile.h"
#include "orders/OrderBook.h"
#include "orders/ShipmentConfirmation.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Number of orders and of temporary-file lines; each order matches one line.
constexpr int Orders = 10000;

// Each line is given i + 2, the same value set as fileLine on the matching order in shopOrders.
QStringList tempFileLines()
{
    QStringList lines;
    for (int i = 0; i < Orders; ++i)
        lines.append(ImportTempFile::line(
            {QStringLiteral("山田 太郎%1").arg(i), QString(), QStringLiteral("100-0005"),
             QStringLiteral("東京都"), QStringLiteral("千代田区"), QStringLiteral("丸の内1-%1").arg(i),
             QString(), QStringLiteral("03-1234-5678"), QString(), QString::number(1000 + i),
             QStringLiteral("りんご"), QStringLiteral("みかん"), QString(), QString()},
            i + 2));
    return lines;
}

OrderHandOver::Orders shopOrders()
{
    // The shop name and an empty order list, filled below.
    OrderHandOver::Orders orders{QStringLiteral("amazon"), {}};
    for (int i = 0; i < Orders; ++i) {
        ShopOrder order;
        // i is zero-padded to seven digits; for example, i = 42 gives 249-0000042-0000000.
        order.number = QStringLiteral("249-%1-0000000").arg(i, 7, 10, QLatin1Char('0'));
        order.date = QStringLiteral("2026-12-01");
        order.total = QString::number(1000 + i);
        // Every tenth order (i % 10 == 0) has collect equal to its total; the rest leave it empty.
        order.collect = i % 10 == 0 ? order.total : QString();
        order.fileLine = i + 2;
        // Two item lines per order. Their last fields are i × 2 and i × 2 + 1 padded to 14 digits,
        // so all 20,000 are distinct; for example, i = 3 gives …06 and …07.
        order.items = {{QStringLiteral("SKU-A"), QStringLiteral("りんご"), 2, QStringLiteral("600"),
                        QStringLiteral("%1").arg(i * 2, 14, 10, QLatin1Char('0'))},
                       {QStringLiteral("SKU-B"), QStringLiteral("みかん"), 1, QStringLiteral("400"),
                        QStringLiteral("%1").arg(i * 2 + 1, 14, 10, QLatin1Char('0'))}};
        orders.orders.append(order);
    }
    return orders;
}

// Fresh, empty address and members files in their own temporary directory, removed when the object
// is destroyed.
struct Files
{
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir must stay declared before the two paths
    // taken from it.
    QString address = dir.filePath(QStringLiteral("addressXe2.db3"));
    QString members = dir.filePath(QStringLiteral("membersXe2.db3"));
    Files()
    {
        createAddressDb(address);
        createMembersDb(members);
    }
};

// Lines and orders are built once, outside the loop. Each iteration creates fresh files with
// timing paused, so only the import itself is timed. Without orders, an empty Orders is passed.
void import(benchmark::State &state, bool withOrders)
{
    const QStringList lines = tempFileLines();
    const OrderHandOver::Orders orders = withOrders ? shopOrders() : OrderHandOver::Orders{};
    for (auto _ : state) {
        state.PauseTiming();
        Files files;
        state.ResumeTiming();
        const CsvImport::Result result = CsvImport(files.address, files.members)
                                             .run(lines, {30, false, QStringLiteral("1"), orders});
        // Destinations are checked in both cases; the orders count only when orders were handed
        // over.
        if (result.destinationsAdded != Orders || (withOrders && result.orders.added != Orders))
            state.SkipWithError("not every order was imported");
    }
    state.SetItemsProcessed(state.iterations() * Orders);
}

void BM_ImportWithoutOrders(benchmark::State &state)
{
    import(state, false);
}
BENCHMARK(BM_ImportWithoutOrders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ImportKeepingOrders(benchmark::State &state)
{
    import(state, true);
}
BENCHMARK(BM_ImportKeepingOrders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Every order printed (a history row carrying it) with its slip number read.
void printAndNumber(const QString &members)
{
    // One write transaction around all 10,000 inserts, committed once at the end.
    SQLiteDatabase db(members);
    db.beginWriteTransaction();
    for (int i = 1; i <= Orders; ++i) {
        // The number is body followed by body % 7. For i = 1, body is 10000000001, its remainder
        // mod 7 is 5, and the number is 100000000015.
        const qint64 body = 10000000000LL + i;
        db.execSQL(QStringLiteral("INSERT INTO sender(orderid,kind,number) VALUES(?,30,?)"),
                   {QString::number(i), QString::number(body) + QString::number(body % 7)});
    }
    db.commit();
}

void BM_ListOrders(benchmark::State &state)
{
    Files files;
    CsvImport(files.address, files.members)
        .run(tempFileLines(), {30, false, QStringLiteral("1"), shopOrders()});
    printAndNumber(files.members);
    for (auto _ : state) {
        // The book is built inside the loop, so each iteration reads all orders again from the
        // members file.
        OrderBook book(files.members, 30);
        if (book.entries().size() != Orders)
            state.SkipWithError("orders missing");
    }
    state.SetItemsProcessed(state.iterations() * Orders);
}
BENCHMARK(BM_ListOrders)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ConfirmOrders(benchmark::State &state)
{
    Files files;
    CsvImport(files.address, files.members)
        .run(tempFileLines(), {30, false, QStringLiteral("1"), shopOrders()});
    printAndNumber(files.members);
    const QString out = files.dir.filePath(QStringLiteral("confirm.txt"));
    for (auto _ : state) {
        OrderBook book(files.members, 30);
        // Each iteration writes the same output file again from a freshly built book.
        const ShipmentConfirmation::Result result = ShipmentConfirmation::make(
            book, QStringLiteral("amazon"), QStringLiteral("YamatoTransport"), out,
            QDate(2026, 12, 15), true);
        if (result.orders != Orders)
            state.SkipWithError("not every order was reported");
    }
    state.SetItemsProcessed(state.iterations() * Orders);
}
BENCHMARK(BM_ConfirmOrders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
