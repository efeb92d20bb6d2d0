/*
 * Runs each shop's order fixture through the same path the CSV editor uses, then checks what lands
 * in the members database. SetUp creates fresh address and members databases in a temporary
 * directory and loads the shop's fixture text. import() then reads the text as CSV, applies the
 * shop's preset, row-checks it, turns the importable rows into temp-file lines, attaches the
 * shop's parsed orders and runs CsvImport against both databases. rows() and orders() read the
 * members database back as '|'-joined strings, so whole tables compare as string lists. The suite
 * runs once per entry of Shops, and each test calls import() more than once on the same databases.
 */
#include "ExchangeTestHelpers.h"

#include "exchange/CsvImport.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"
#include "exchange/ImportTempFile.h"
#include "orders/ShopOrderReader.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One shop's parameters: which fixture to load, which preset to use, and how that shop's names,
// streets and order numbers should come out.
struct Shop
{
    // Serves as the preset id, as the shop ShopOrderReader::shopOf must detect from the header, as
    // the tagchr1 value in ordersheet and as the test instance's name.
    const char *id;
    // File name inside the fixtures' orders folder.
    const char *file;
    // The first order (two items), the cash-on-delivery one, the third.
    QStringList numbers;
    const char *space;       // between family and given name: one column, or two joined
    bool buildingOfItsOwn;   // the building is a column of its own, not part of the street
};

// Lets gtest print just the shop id for a failing parameter instead of the whole struct.
void PrintTo(const Shop &shop, std::ostream *out)
{
    *out << shop.id;
}

// amazon and shopify join family and given names with an ASCII space, the other three with a
// full-width space; only eccube and rakuten leave the building inside the street.
const Shop Shops[] = {
    {"amazon", "amazon.txt",
     {"249-1111111-1111111", "249-2222222-2222222", "249-3333333-3333333"},
     " ",
     true},
    {"shopify", "shopify.csv", {"#1001", "#1002", "#1003"}, " ", true},
    {"eccube", "eccube.csv", {"501", "502", "503"}, "　", false},
    {"rakuten", "rakuten.csv",
     {"123456-20261201-0000001", "123456-20261201-0000002", "123456-20261201-0000003"},
     "　",
     false},
    {"yahoo", "yahoo.csv", {"store-10001", "store-10002", "store-10003"}, "　", true},
};

// Each test instance gets its own temporary directory, so nothing carries over between tests, but
// everything does carry over between import() calls within one test.
class OrderImportTest : public ::testing::TestWithParam<Shop>
{
protected:
    void SetUp() override
    {
        // Stop before creating databases if the temporary directory could not be made, because
        // every path used below lies inside it.
        ASSERT_TRUE(mDir.isValid());
        createAddressDb(address());
        createMembersDb(members());
        // An empty text means the fixture was missing or unreadable; the ASSERT stops the test
        // rather than importing nothing.
        mText = QString::fromUtf8(
            fileBytes(QStringLiteral(ORVANEL_FIXTURES "/orders/") + GetParam().file));
        ASSERT_FALSE(mText.isEmpty());
    }

    QString address() const { return mDir.filePath(QStringLiteral("address.db3")); }
    QString members() const { return mDir.filePath(QStringLiteral("members.db3")); }

    // The file through the shop's preset, as the CSV editor hands it over.
    CsvImport::Result import(const QString &text)
    {
        // Row 0 is the header and data starts at row 1, which is why the calls below pass
        // rows.mid(1).
        const CsvTable table = CsvReader::read(text.toUtf8());
        const QStringList header = table.rows.value(0);
        const auto mapping = ImportMapping::preset(QString::fromLatin1(GetParam().id), header);
        EXPECT_TRUE(mapping);
        const QList<ImportRowCheck::CheckedRow> checked =
            ImportRowCheck::checkRows(*mapping, table.rows.mid(1));
        QStringList lines;
        for (int r = 0; r < checked.size(); ++r) {
            if (checked[r].importable())
                lines.append(ImportTempFile::line(checked[r].fields, r + 2));
        }
        CsvImport::Options options{20, false, QStringLiteral("1"), {}};
        // The shop is detected again from the header alone, and the EXPECT checks that this
        // detection agrees with the preset the test chose.
        options.orders.shop = ShopOrderReader::shopOf(header);
        EXPECT_EQ(options.orders.shop, QString::fromLatin1(GetParam().id));
        // The first line number is 2 here as well, so the parsed orders and the temp-file lines
        // refer to the same file lines.
        options.orders.orders =
            ShopOrderReader::read(options.orders.shop, header, table.rows.mid(1), 2);
        // Each call makes a new CsvImport over the same two database paths, so a second import
        // sees what the first one stored.
        return CsvImport(address(), members()).run(lines, options);
    }

    // Runs a query on the members database and returns each result row as its columns joined by
    // '|'; an empty column shows as nothing between two bars.
    QStringList rows(const QString &sql)
    {
        QStringList result;
        SQLiteDatabase db(members());
        for (SQLiteTable table = db.getTable(sql); !table.eof(); table.next()) {
            QStringList values;
            for (int column = 0; column < table.colCount(); ++column)
                values.append(table.fieldAsString(column));
            result.append(values.join(u'|'));
        }
        return result;
    }

    QStringList orders()
    {
        // order_id is cast to an integer for sorting, so the rows come back in numeric order
        // rather than text order.
        return rows(QStringLiteral("SELECT order_id,tagchr1,tagchr3,orderdate,kind,userid,namae1,"
                                   "location,itemname1,itemname2,daibiki FROM ordersheet "
                                   "ORDER BY CAST(order_id AS INTEGER)"));
    }

    QTemporaryDir mDir;
    QString mText;
};

TEST_P(OrderImportTest, KeepsEachOrderOnceWithItsItemsAndDestination)
{
    const Shop &shop = GetParam();
    const QString id = QString::fromLatin1(shop.id);
    const CsvImport::Result first = import(mText);
    ASSERT_FALSE(first.failure) << first.failure->toStdString();
    EXPECT_EQ(first.destinationsAdded, 3);
    EXPECT_EQ(first.orders.added, 3);
    const QString space = QString::fromUtf8(shop.space);
    // Only order 2 has a building. Shops that give the building its own column store just the
    // street; the others keep the building appended to it.
    const QString street = shop.buildingOfItsOwn ? u"梅田2-2-2"_qs : u"梅田2-2-2梅田ビル3F"_qs;
    // Order 1 has two items, so itemname1 carries the "×2" quantity and itemname2 holds the second
    // item. Only order 2, the cash-on-delivery one, has a daibiki amount.
    EXPECT_EQ(orders(),
              (QStringList{u"1|%1|%2|2026-12-01|20|1|山田%3太郎|丸の内1-1-1|りんごジュース ×2|みかんゼリー|"_qs
                               .arg(id, shop.numbers[0], space),
                           u"2|%1|%2|2026-12-02|20|2|佐藤%3花子|%4|お茶セット||3500"_qs.arg(
                               id, shop.numbers[1], space, street),
                           u"3|%1|%2|2026-12-03|20|3|鈴木%3一郎|中央3-3-3|せんべい ×3||"_qs.arg(
                               id, shop.numbers[2], space)}));
    // For amazon, itemmuch is the quantity times the other shops' value: 2 × 1200 = 2400 and 3 ×
    // 500 = 1500.
    EXPECT_EQ(rows(QStringLiteral("SELECT orderid,orderkind,userid,itemcode,itemname,itemmany,"
                                  "itemmuch FROM orderitem ORDER BY ID")),
              (QStringList{u"1|20|1|SKU-A|りんごジュース|2|%1"_qs.arg(id == u"amazon" ? 2400 : 1200),
                           u"1|20|1|SKU-B|みかんゼリー|1|800"_qs, u"2|20|2|SKU-C|お茶セット|1|3200"_qs,
                           u"3|20|3|SKU-D|せんべい|3|%1"_qs.arg(id == u"amazon" ? 1500 : 500)}));

    // The same file again keeps every order once.
    const CsvImport::Result again = import(mText);
    // A second import of the same text counts every order as unchanged and adds none.
    EXPECT_EQ(again.orders.added, 0);
    EXPECT_EQ(again.orders.unchanged, 3);
    EXPECT_EQ(orders().size(), 3);
    // The item count stays at four, so items of orders already held are not appended again.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM orderitem")), QStringList{u"4"_qs});
}

// Only orders without a sender row take a new address. A printed order keeps its old destination
// and is reported by its shop order number instead.
TEST_P(OrderImportTest, ChangedAddressUpdatesAnUnprintedOrderAndIsReportedForAPrintedOne)
{
    ASSERT_FALSE(import(mText).failure);
    {
        // A label of the cash-on-delivery order is in the history.
        SQLiteDatabase db(members());
        // A sender row with orderid '2' and kind 20 is what marks order 2 as printed for the
        // import that follows.
        db.execSQL(QStringLiteral("INSERT INTO sender(orderid,kind) VALUES('2',20)"));
    }
    QString moved = mText;
    // Order 1's street and order 2's street both change; any building text after order 2's street
    // stays as it was.
    moved.replace(u"丸の内1-1-1"_qs, u"丸の内9-9-9"_qs).replace(u"梅田2-2-2"_qs, u"梅田7-7-7"_qs);
    const CsvImport::Result result = import(moved);
    ASSERT_FALSE(result.failure);
    EXPECT_EQ(result.orders.added, 0);
    // Order 1 is updated and order 3 is unchanged. Order 2 counts as neither, because it only
    // appears in changedAfterPrint.
    EXPECT_EQ(result.orders.updated, 1);
    EXPECT_EQ(result.orders.unchanged, 1);
    // changedAfterPrint holds the shop's own order number, not the internal order_id.
    EXPECT_EQ(result.orders.changedAfterPrint, QStringList{GetParam().numbers[1]});
    // The unprinted order goes to the new destination; the printed one keeps its own.
    EXPECT_EQ(rows(QStringLiteral("SELECT order_id,userid,location FROM ordersheet WHERE order_id "
                                  "IN ('1','2') ORDER BY order_id"))
                  .value(0),
              u"1|4|丸の内9-9-9"_qs);
    // startsWith covers both street forms: for shops that join the building, the location goes on
    // past the street.
    EXPECT_TRUE(rows(QStringLiteral("SELECT userid,location FROM ordersheet WHERE order_id='2'"))
                    .value(0)
                    .startsWith(u"2|梅田2-2-2"_qs));
    // Order 1's items follow it to destination 4, the destination added for its new address.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT userid FROM orderitem WHERE orderid='1'")),
              QStringList{u"4"_qs});
}

// The test names end in the shop id.
INSTANTIATE_TEST_SUITE_P(Shops, OrderImportTest, ::testing::ValuesIn(Shops),
                         [](const auto &info) { return std::string(info.param.id); });

} // namespace
