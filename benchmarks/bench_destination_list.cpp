// Reading the destination list through DestinationBook over a large address
// book: the whole list, a search over the eight columns, and a sender filter.
// Run: bench_destination_list [--benchmark_filter=...]
#include "addressbook/DestinationBook.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Destinations = 100000;

// Owns a temporary directory holding the address and members files, created and filled in the
// constructor. Both files are removed with the directory when the object is destroyed.
class AddressBookFiles
{
public:
    AddressBookFiles()
    {
        createAddressDb(addressDb());
        createMembersDb(membersDb());
        SQLiteDatabase address(addressDb());
        // The recursive CTE yields i = 1 … Destinations in one statement, with the bound value as
        // the upper limit. Only every tenth row (i % 10 = 0) gets a city containing 千代田, so the
        // search text occurs in 10,000 of the 100,000 rows and in no other column. The zipcode is
        // (i × 7919) mod 10,000,000 zero-padded to seven digits; for example, i = 1 gives 0007919.
        address.execSQL(
            QStringLiteral(
                "INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,building,tel) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT '山田太郎' || i, '', printf('%07d', (i * 7919) % 10000000), '東京都', "
                "CASE WHEN i % 10 = 0 THEN '千代田区' ELSE '中央区' || (i % 50) END, "
                "'丸の内' || (i % 9 + 1), '', '03-' || printf('%04d', i % 10000) FROM n"),
            {Destinations});
        // Every twentieth destination names sender 2 in one edition.
        SQLiteDatabase members(membersDb());
        // The CTE starts at 20 and steps by 20 while i < the limit, giving user ids 20, 40, …
        // 100000. That is 5,000 rows, each with kind 20 and companyID 2.
        members.execSQL(
            QStringLiteral("INSERT INTO memberitem(userid,kind,companyID) "
                           "WITH RECURSIVE n(i) AS (SELECT 20 UNION ALL SELECT i + 20 FROM n "
                           "WHERE i < ?) SELECT i, 20, 2 FROM n"),
            {Destinations});
    }
    QString addressDb() const { return mDir.filePath(QStringLiteral("addressXe2.db3")); }
    QString membersDb() const { return mDir.filePath(QStringLiteral("membersXe2.db3")); }

private:
    QTemporaryDir mDir;
};

void run(benchmark::State &state, const DestinationFilter &filter)
{
    // Built once on the first call, before any timed loop, and shared by all three benchmarks, so
    // filling 100,000 rows is never timed.
    static const AddressBookFiles files;
    const DestinationBook book(files.addressDb(), files.membersDb());
    qsizetype rows = 0;
    // Only the last read's row count is kept; it is reported as the "rows" counter after the loop.
    for (auto _ : state)
        rows = book.customerRead(filter, {}).size();
    state.counters["rows"] = double(rows);
}

void BM_WholeList(benchmark::State &state)
{
    run(state, {});
}
void BM_Search(benchmark::State &state)
{
    // The search text, no sender restriction, and the same third field as the sender case.
    run(state, {QStringLiteral("千代田"), DestinationFilter::NoSender, false});
}
void BM_SenderFilter(benchmark::State &state)
{
    // Sender 2 is the companyID given to every twentieth destination above.
    run(state, {QString(), 2, false});
}

BENCHMARK(BM_WholeList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SenderFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
