/*
 * Checks the shop presets of ImportMapping on small inline CSV texts, with no database involved.
 * importedFields() reads a text, picks a preset from its header and returns the first row's fields
 * after ImportRowCheck. fields() builds the expected list with one slot per ImportFields field,
 * each left empty unless named. The tests cover how each preset fills the delivery fields, how
 * further rows of one order fold into its first row, how a shared order value does not merge
 * different recipients, and how a mapping survives conversion to and from its text form.
 */
#include "exchange/CsvReader.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace ImportFields;

// The fields a preset makes of a shop's order file, first data row, after the
// row check; "" for every field the case leaves out.
QStringList importedFields(const char *presetId, const QString &file)
{
    // Row 0 is the header; the preset is chosen from it and the rest are data rows.
    const CsvTable table = CsvReader::read(file.toUtf8());
    const auto mapping = ImportMapping::preset(QString::fromLatin1(presetId), table.rows.value(0));
    // When no preset matches, a one-item list is returned that can never equal a full field list,
    // so the comparison fails and shows the cause.
    if (!mapping)
        return {QStringLiteral("<no mapping>")};
    const auto rows = ImportRowCheck::checkRows(*mapping, table.rows.mid(1));
    // value(0) yields an empty list when there is no data row.
    return rows.value(0).fields;
}

QStringList fields(std::initializer_list<std::pair<Field, const char16_t *>> values)
{
    // Starts with Count empty strings, so indexing by any Field is valid.
    QStringList result(Count);
    for (const auto &[field, value] : values)
        result[field] = QString::fromUtf16(value);
    return result;
}

TEST(OrderPresets, EachShopsOrderFileGivesTheDeliveryAddress)
{
    // amazon drops the hyphen from the postal code and joins ship-address-2 and -3 with a space
    // into Building. shopify drops the leading apostrophe from the postal code, turns the province
    // code JP-27 into the prefecture name and turns the +81 phone into a domestic number. It also
    // puts the company into Name2; Email and Country fill no field.
    const struct
    {
        const char *preset;
        QString file;
        // eccube takes the 配送先 columns rather than the orderer's name and postal code, and joins
        // family and given names with a full-width space. rakuten joins its two postal-code
        // columns and joins its three phone columns with hyphens. yahoo has no item column, so
        // Item1 stays empty.
        QStringList expected;
    } cases[] = {
        {"amazon",
         QStringLiteral(
             "order-id\torder-item-id\tbuyer-phone-number\tproduct-name\trecipient-name\t"
             "ship-address-1\tship-address-2\tship-address-3\tship-city\tship-state\t"
             "ship-postal-code\tship-country\n"
             "250-1\t7\t09012345678\t緑茶 100g\t山田 太郎\t神田1-2-3\tABCビル\t4階\t"
             "千代田区\t東京都\t101-0047\tJP\n"),
         fields({{Name1, u"山田 太郎"},
                 {ZipCode, u"1010047"},
                 {Prefecture, u"東京都"},
                 {City, u"千代田区"},
                 {Location, u"神田1-2-3"},
                 {Building, u"ABCビル 4階"},
                 {Tel, u"09012345678"},
                 {Item1, u"緑茶 100g"}})},
        {"shopify",
         QStringLiteral("Name,Email,Total,Lineitem name,Shipping Name,Shipping Address1,"
                        "Shipping Address2,Shipping Company,Shipping City,Shipping Zip,"
                        "Shipping Province,Shipping Country,Shipping Phone,Notes\n"
                        "#1001,a@example.com,3300,湯呑み,佐藤 花子,梅田1-1,301号,花子商店,"
                        "大阪市北区,'530-0001,JP-27,JP,+81 90-1234-5678,午前中\n"),
         fields({{Name1, u"佐藤 花子"},
                 {Name2, u"花子商店"},
                 {ZipCode, u"5300001"},
                 {Prefecture, u"大阪府"},
                 {City, u"大阪市北区"},
                 {Location, u"梅田1-1"},
                 {Building, u"301号"},
                 {Tel, u"090-1234-5678"},
                 {Notes, u"午前中"},
                 {Amount, u"3300"},
                 {Item1, u"湯呑み"}})},
        {"eccube",
         QStringLiteral("注文番号,お名前(姓),郵便番号,商品名,支払合計,出荷ID,配送先_お名前(姓),"
                        "配送先_お名前(名),配送先_会社名,配送先_郵便番号,配送先_都道府県(名称),"
                        "配送先_住所1,配送先_住所2,配送先_TEL,配達用メモ\n"
                        "12,注文者,1000001,急須,5500,30,鈴木,一郎,,0600001,北海道,札幌市中央区,"
                        "北一条西1-1,011-123-4567,\n"),
         fields({{Name1, u"鈴木　一郎"},
                 {ZipCode, u"0600001"},
                 {Prefecture, u"北海道"},
                 {City, u"札幌市中央区"},
                 {Location, u"北一条西1-1"},
                 {Tel, u"011-123-4567"},
                 {Amount, u"5500"},
                 {Item1, u"急須"}})},
        {"rakuten",
         QStringLiteral("注文番号,商品名,送付先郵便番号1,送付先郵便番号2,送付先住所都道府県,"
                        "送付先住所郡市区,送付先住所それ以降の住所,送付先姓,送付先名,"
                        "送付先電話番号1,送付先電話番号2,送付先電話番号3,コメント\n"
                        "100-1,煎茶,980,0811,宮城県,仙台市青葉区,一番町1-1,高橋,次郎,022,123,4567,"
                        "不在時は宅配ボックス\n"),
         fields({{Name1, u"高橋　次郎"},
                 {ZipCode, u"9800811"},
                 {Prefecture, u"宮城県"},
                 {City, u"仙台市青葉区"},
                 {Location, u"一番町1-1"},
                 {Tel, u"022-123-4567"},
                 {Notes, u"不在時は宅配ボックス"},
                 {Item1, u"煎茶"}})},
        {"yahoo",
         QStringLiteral(
             "OrderId,ShipLastName,ShipFirstName,ShipZipCode,ShipPrefecture,ShipCity,"
             "ShipAddress1,ShipAddress2,ShipPhoneNumber,TotalPrice\n"
             "store-1,伊藤,三郎,8100001,福岡県,福岡市中央区,天神1-1,,092-123-4567,2200\n"),
         fields({{Name1, u"伊藤　三郎"},
                 {ZipCode, u"8100001"},
                 {Prefecture, u"福岡県"},
                 {City, u"福岡市中央区"},
                 {Location, u"天神1-1"},
                 {Tel, u"092-123-4567"},
                 {Amount, u"2200"}})},
    };
    // Each failing case is labelled with its preset id.
    for (const auto &c : cases)
        EXPECT_EQ(importedFields(c.preset, c.file), c.expected) << c.preset;
}

// A Shopify order spread over several rows folds into its first row, which keeps at most four
// items.
TEST(OrderPresets, TheRowsOfOneOrderBecomeOneDestinationWithItsItems)
{
    // Shopify repeats only the order's name and the item on further rows.
    const CsvTable table = CsvReader::read(
        QStringLiteral("Name,Lineitem name,Shipping Name,Shipping Zip\n"
                       "#1,皿,山田,1000001\n#2,箸,佐藤,5300001\n#1,碗,,\n#1,盆,,\n#1,杯,,\n"
                       "#1,匙,,\n#1,鉢,,\n")
            .toUtf8());
    const auto mapping = ImportMapping::preset(QStringLiteral("shopify"), table.rows[0]);
    ASSERT_TRUE(mapping);
    const auto rows = ImportRowCheck::checkRows(*mapping, table.rows.mid(1));
    // checkRows returns one result per input row, including the rows folded into another.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows[0].importable());
    // Row 0 (#1) takes 皿 plus the first three further #1 rows, even though #2 sits between them.
    // The last two items are dropped, and a repair note gives their count.
    EXPECT_EQ(rows[0].fields.mid(Item1, 4), (QStringList{"皿", "碗", "盆", "杯"}));
    EXPECT_EQ(rows[0].repairs, QStringList{"商品名は4つまでです（2つ入りません）"});
    EXPECT_TRUE(rows[1].importable());
    // #2 has a single item, so Item2 stays empty.
    EXPECT_EQ(rows[1].fields[Item2], QString());
    // Rows 2 to 6 are the further #1 rows. None is importable on its own, and each points back to
    // row 0 through partOfRow.
    for (int r = 2; r < 7; ++r) {
        EXPECT_FALSE(rows[r].importable()) << r;
        EXPECT_EQ(rows[r].partOfRow, 0) << r;
    }
}

// A wrongly chosen order column must not swallow other people's rows.
TEST(OrderPresets, ARowNamingSomeoneElseStaysItsOwnDestination)
{
    // Every row has "paid" in the order column. The first two rows name the same recipient and
    // fold together; the third names someone else and stays a separate destination.
    const CsvTable table =
        CsvReader::read(QStringLiteral("Name,Lineitem name,Shipping Name\n"
                                       "paid,皿,山田\npaid,碗,山田\npaid,鍋,鈴木\n")
                            .toUtf8());
    const auto mapping = ImportMapping::preset(QStringLiteral("shopify"), table.rows[0]);
    ASSERT_TRUE(mapping);
    const auto rows = ImportRowCheck::checkRows(*mapping, table.rows.mid(1));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].fields.mid(Item1, 2), (QStringList{"皿", "碗"}));
    // The second 山田 row is folded into row 0.
    EXPECT_EQ(rows[1].partOfRow, 0);
    // The 鈴木 row keeps its own single item and stays importable.
    EXPECT_TRUE(rows[2].importable());
    EXPECT_EQ(rows[2].fields[Item1], QStringLiteral("鍋"));
}

TEST(OrderPresets, JoinedColumnsAndTheOrderColumnSurviveTheTextForm)
{
    const QStringList header{"注文番号", "送付先姓", "送付先名", "送付先郵便番号1",
                             "送付先郵便番号2"};
    // Here the preset is picked by a display name rather than by one of the short ids used
    // elsewhere.
    const auto mapping = ImportMapping::preset(QStringLiteral("楽天市場（受注データ）"), header);
    ASSERT_TRUE(mapping);
    // Columns are 0-based in the API. toText writes them 1-based after a "見出し=1" line, so Name1 =
    // {1, 2} becomes "名前1=2+3" and order column 0 becomes "注文番号=1".
    EXPECT_EQ(mapping->columns(Name1), (QList<int>{1, 2}));
    EXPECT_EQ(mapping->orderColumn(), 0);
    EXPECT_EQ(mapping->toText(), QStringLiteral("見出し=1\n名前1=2+3\n郵便番号=4+5\n注文番号=1\n"));

    // Reading the text back with no header gives the same text, so numbered columns need no
    // header.
    const auto again = ImportMapping::fromText(mapping->toText(), {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toText(), mapping->toText());
    // Columns can also be named by header text; they are resolved against the header passed in.
    const auto byName = ImportMapping::fromText(
        QStringLiteral("名前1=送付先姓+送付先名\n注文番号=注文番号"), header);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->columns(Name1), (QList<int>{1, 2}));
    EXPECT_EQ(byName->orderColumn(), 0);
    // The whitespace-only given name adds nothing, not even the separating space, so Name1 is just
    // 高橋.
    EXPECT_EQ(byName->fieldsOf({"9", "高橋", " "})[Name1], QStringLiteral("高橋"));

    QString error;
    // The order column must be a single column, so a joined one makes fromText return nothing.
    EXPECT_FALSE(ImportMapping::fromText(QStringLiteral("注文番号=1+2"), header, &error));
    // The amazon preset does not fit this header, so no mapping comes back.
    EXPECT_FALSE(ImportMapping::preset(QStringLiteral("amazon"), header));
}

} // namespace
