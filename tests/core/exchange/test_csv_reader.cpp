/*
 * Tests the pieces behind the CSV import. CsvReader finds the encoding and delimiter of raw bytes
 * and parses quoted records into a CsvTable holding rows, delimiter, encoding name and any error.
 * ImportRowCheck repairs values a spreadsheet has damaged and lists the reasons the import would
 * refuse a row. ImportMapping assigns table columns to import fields in three ways: by recognising
 * the program's own export header, from a preset, or from "field = column" text. The tests expect
 * that a table with an error has no rows.
 */
#include "ExchangeTestHelpers.h"

#include "exchange/CsvReader.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Encodes text as CP932 to build Shift_JIS input for the reader.
QByteArray cp932(const QString &text)
{
    return QStringEncoder("windows-31j").encode(text);
}

TEST(CsvReader, QuotedValuesHoldSeparatorsQuotesAndLineBreaks)
{
    // Four records are expected: the header, one with quoted commas, doubled quotes and a CRLF
    // inside, "plain," with an empty second value, and a last line with no line end. The blank
    // line between them is skipped.
    const CsvTable table = CsvReader::read(
        "name,note\r\n\"Smith, J\",\"said \"\"hi\"\"\r\nthen left\"\r\n\r\nplain,\r\nlast,x");
    EXPECT_EQ(table.delimiter, u',');
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[1], (QStringList{"Smith, J", "said \"hi\"\r\nthen left"}));
    EXPECT_EQ(table.rows[2], (QStringList{"plain", ""}));
    EXPECT_EQ(table.rows[3], (QStringList{"last", "x"})); // no final line end
}

TEST(CsvReader, QuotesMayOpenAnywhereAndRecordsEndAtAnyLineBreak)
{
    const struct
    {
        const char *text;
        QList<QStringList> rows;
    } cases[] = {
        {"a\"b,c\"d,e\n", {{"ab,cd", "e"}}},   // quoting inside a value
        {"\"open,to end", {{"open,to end"}}},     // a quote never closed runs to the end
        {"x\ry\r\n\nz", {{"x"}, {"y"}, {"z"}}}, // CR, CR LF and LF; the empty line is skipped
        {"\"\"\n,\n", {{""}, {"", ""}}},        // an empty quoted value and a lone separator are records
        {"\"a\"\"b\"\"\"", {{"a\"b\""}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CsvReader::parse(QString::fromUtf8(c.text), u','), c.rows) << c.text;
}

// The same two lines are given in each encoding. Without a BOM, valid UTF-8 is reported as
// "UTF-8", and CP932 bytes as Shift_JIS. Both UTF-16 byte orders carry a BOM and share one name.
TEST(CsvReader, EncodingIsFoundFromTheBytes)
{
    const QString text = QStringLiteral("名前1,住所\r\n髙橋 ①,東京都～\r\n");
    const struct
    {
        QByteArray bytes;
        const char *encoding;
    } cases[] = {
        {cp932(text), "Shift_JIS (CP932)"},
        {text.toUtf8(), "UTF-8"},
        {"\xEF\xBB\xBF" + text.toUtf8(), "UTF-8 (BOM)"},
        {QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text),
         "UTF-16 (BOM)"},
        {QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(text),
         "UTF-16 (BOM)"},
    };
    for (const auto &c : cases) {
        const CsvTable table = CsvReader::read(c.bytes);
        EXPECT_EQ(table.encoding, QString::fromLatin1(c.encoding));
        EXPECT_TRUE(table.error.isEmpty()) << table.error.toStdString();
        ASSERT_EQ(table.rows.size(), 2);
        EXPECT_EQ(table.rows[0][0], QStringLiteral("名前1")); // no BOM left in the first value
        EXPECT_EQ(table.rows[1], (QStringList{"髙橋 ①", "東京都～"}));
    }
}

// A damaged byte is found where it is, in the encoding the rest of the file
// has; nothing is read then.
TEST(CsvReader, AFileBrokenInItsEncodingIsRefusedWithTheLineAndByte)
{
    // The first two of the three UTF-8 bytes of "花", which leaves an incomplete sequence starting
    // with 0xE8.
    const QByteArray cutFlower = QStringLiteral("花").toUtf8().left(2);
    const struct
    {
        QByteArray bytes;
        const char *error;
    } cases[] = {
        {QStringLiteral("名前1,住所\r\n山田太郎,東京都千代田区\r\n佐藤").toUtf8() + cutFlower +
             QStringLiteral(",大阪府\r\n").toUtf8(),
         "UTF-8として読めないバイトがあります（3行目の7バイト目、0xE8）"},
        {"\xEF\xBB\xBF" + QStringLiteral("名前1\n").toUtf8() + cutFlower,
         "UTF-8として読めないバイトがあります（2行目の1バイト目、0xE8）"},
        {cp932(QStringLiteral("名前1,住所\r\n山田,")) + "\xFF" + cp932(QStringLiteral(",東京\r\n")),
         "Shift_JISとして読めないバイトがあります（2行目の6バイト目、0xFF）"},
        {cp932(QStringLiteral("名前1,住所\r\n山田,")) + "\x85\x40" +
             cp932(QStringLiteral(",東京\r\n")),
         "Shift_JISとして読めないバイトがあります（2行目の6バイト目、0x85）"},
        {"\xFF\xFE" + QByteArray("a\0,\0b", 5), "UTF-16として読めない文字があります。"},
        {"\xFF,a\n", "Shift_JISとして読めないバイトがあります（1行目の1バイト目、0xFF）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        const CsvTable table = CsvReader::read(c.bytes);
        EXPECT_TRUE(table.error.startsWith(QString::fromUtf8(c.error)))
            << table.error.toStdString();
        EXPECT_TRUE(table.rows.isEmpty());
    }
}

TEST(CsvReader, TabAndSemicolonSeparatedFilesAreRecognised)
{
    // Each line of the first text has two tabs against one comma, so tab wins. A single value with
    // no separator falls back to comma.
    EXPECT_EQ(CsvReader::detectDelimiter(u"a\tb,c\td\n1\t2,3\t4\n"), u'\t');
    EXPECT_EQ(CsvReader::detectDelimiter(u"a;b;c\n1;\"2;x\";3\n"), u';');
    EXPECT_EQ(CsvReader::detectDelimiter(u"just one value\n"), u',');
}

TEST(ImportRowCheck, SpreadsheetDamageIsRepaired)
{
    const struct
    {
        const char16_t *zip;
        const char16_t *expected;
    } zips[] = {
        {u"100-0005", u"1000005"}, {u"100005", u"0100005"},  {u"〒１００－０００５", u"1000005"},
        {u"60-0001", u"0600001"},  {u"1000005", u"1000005"}, {u"unknown", u"unknown"},
        {u"'530-0001", u"5300001"}};
    for (const auto &c : zips)
        EXPECT_EQ(ImportRowCheck::repairZipCode(QString::fromUtf16(c.zip)),
                  QString::fromUtf16(c.expected));

    const struct
    {
        const char16_t *tel;
        const char16_t *expected;
    } tels[] = {{u"312345678", u"0312345678"},
                {u"9012345678", u"09012345678"},
                {u"3-1234-5678", u"03-1234-5678"},
                {u"03-1234-5678", u"03-1234-5678"},
                {u"０９０－１２３４－５６７８", u"090-1234-5678"},
                {u"内線12", u"内線12"},
                {u"110", u"110"},
                {u"+81 90-1234-5678", u"090-1234-5678"},
                {u"+81-3-1234-5678", u"03-1234-5678"},
                {u"+81(0)312345678", u"0312345678"},
                {u"'0312345678", u"0312345678"}};
    for (const auto &c : tels)
        EXPECT_EQ(ImportRowCheck::repairTel(QString::fromUtf16(c.tel)),
                  QString::fromUtf16(c.expected));

    // ISO 3166-2 codes JP-01 to JP-47 become prefecture names; anything else is unchanged.
    EXPECT_EQ(ImportRowCheck::repairPrefecture(QStringLiteral("JP-01")), QStringLiteral("北海道"));
    EXPECT_EQ(ImportRowCheck::repairPrefecture(QStringLiteral("JP-47")), QStringLiteral("沖縄県"));
    EXPECT_EQ(ImportRowCheck::repairPrefecture(QStringLiteral("JP-48")), QStringLiteral("JP-48"));
    EXPECT_EQ(ImportRowCheck::repairPrefecture(QStringLiteral("東京都")), QStringLiteral("東京都"));
}

TEST(ImportRowCheck, RowsTheImportWouldRefuseAreFlagged)
{
    // Every field starts empty, then one value at a time is set to make each case.
    QStringList fields(ImportFields::Count);
    fields[ImportFields::Name1] = QString(40, u'あ');
    fields[ImportFields::Notes] = QStringLiteral("two\nlines");
    auto row = ImportRowCheck::check(fields);
    EXPECT_TRUE(row.refusals.isEmpty()) << row.refusals.join(u'|').toStdString();
    // A line break in the notes is replaced by a space rather than refused.
    EXPECT_EQ(row.fields[ImportFields::Notes], QStringLiteral("two lines"));

    fields[ImportFields::Name1] = QString(41, u'あ');
    fields[ImportFields::Building] = QStringLiteral("A棟, 2階");
    fields[ImportFields::Tel] = QStringLiteral("9.01235E+09");
    row = ImportRowCheck::check(fields);
    // Three refusals are expected, in this order: telephone in exponent form, a comma in the
    // building, and name 1 one character too long.
    ASSERT_EQ(row.refusals.size(), 3);
    EXPECT_EQ(row.refusals[0], QStringLiteral("電話番号が9.01235E+09となり、桁が失われています"));
    EXPECT_EQ(row.refusals[1], QStringLiteral("建物名称に「,」があります"));
    EXPECT_TRUE(
        row.refusals[2].startsWith(QStringLiteral("[取込を中止しました]名前1が長すぎます。")));
}

// A value the database would keep cut or as something else is refused, not
// stored changed; the text mark before a formula-like value is dropped.
TEST(ImportRowCheck, ValuesThatWouldBeStoredChangedAreRefused)
{
    using namespace ImportFields;
    const struct
    {
        Field field;
        const char16_t *value;
        // Exactly one of stored and refusal is set per case.
        const char16_t *stored;  // the value handed to the import, when importable
        const char16_t *refusal; // the start of the refusal otherwise
    } cases[] = {
        {ZipCode, u"12345678901234567890", nullptr, u"郵便番号が7桁を超えています（20桁）"},
        {ZipCode, u"100-00051", nullptr, u"郵便番号が7桁を超えています（8桁）"},
        {Amount, u"1234567890123456", nullptr, u"金額の桁が多すぎます"},
        {Amount, u"1E+05", nullptr, u"金額が1E+05となり、桁が失われています"},
        {Amount, u"123456789012345", u"123456789012345", nullptr},
        {Amount, u"1,200円", nullptr, u"金額に「,」があります"},
        {Name1, u"'=1+2", u"=1+2", nullptr},
        {Name2, u"'@home", u"@home", nullptr},
        {Building, u"'-1", u"-1", nullptr},
        {Name1, u"'O'Hara", u"'O'Hara", nullptr},
        {ZipCode, u"'100-0005", u"1000005", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        QStringList fields(Count);
        fields[c.field] = QString::fromUtf16(c.value);
        const auto row = ImportRowCheck::check(fields);
        if (c.refusal) {
            ASSERT_EQ(row.refusals.size(), 1) << row.refusals.join(u'|').toStdString();
            EXPECT_TRUE(row.refusals[0].startsWith(QString::fromUtf16(c.refusal)))
                << row.refusals[0].toStdString();
        } else {
            EXPECT_TRUE(row.refusals.isEmpty()) << row.refusals.join(u'|').toStdString();
            EXPECT_EQ(row.fields[c.field], QString::fromUtf16(c.stored));
        }
    }
}

TEST(ImportMapping, TheProgramsOwnExportIsRecognisedByItsHeader)
{
    const CsvTable table = CsvReader::read(cp932(
        "\"名前1\",\"名前2\",\"郵便番号\",\"都道府県\",\"市区\",\"番地\",\"建物\",\"電話番号\",\r\n"
        "\"山田\",\"太郎\",\"1000001\",\"東京都\",\"千代田区\",\"1-1\",\"A\",\"03\",\r\n"));
    // The eight quoted names of the program's own export header are recognised. fieldsOf returns
    // all fourteen fields, and the ones with no column are empty.
    const auto mapping = ImportMapping::forOwnExport(table.rows[0]);
    ASSERT_TRUE(mapping);
    EXPECT_TRUE(mapping->hasHeader());
    EXPECT_EQ(mapping->fieldsOf(table.rows[1]),
              (QStringList{"山田", "太郎", "1000001", "東京都", "千代田区", "1-1", "A", "03", "",
                           "", "", "", "", ""}));

    QStringList other = table.rows[0];
    // Changing one header name is enough to stop recognition.
    other[7] = QStringLiteral("TEL");
    EXPECT_FALSE(ImportMapping::forOwnExport(other));
}

TEST(ImportMapping, TextFormRoundTripsAndNamesColumnsByHeader)
{
    const QStringList header{"注文番号", "氏名", "〒", "住所", "電話"};
    // The "見出し名" preset finds columns by header name: "氏名" for name 1, "〒" for postal code, "住所"
    // for city, "電話" for telephone. A field with no match gets NoColumn.
    const auto byName = ImportMapping::preset(QStringLiteral("見出し名"), header);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->column(ImportFields::Name1), 1);
    EXPECT_EQ(byName->column(ImportFields::ZipCode), 2);
    EXPECT_EQ(byName->column(ImportFields::City), 3);
    EXPECT_EQ(byName->column(ImportFields::Tel), 4);
    EXPECT_EQ(byName->column(ImportFields::Amount), ImportMapping::NoColumn);

    // Text from toText must read back, even with no header, into the same text.
    const auto again = ImportMapping::fromText(byName->toText(), {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toText(), byName->toText());

    // A column may be given by header name or by number; "5" gives column index 4, so numbers
    // count from 1.
    const auto named =
        ImportMapping::fromText(QStringLiteral("名前1=氏名\n電話番号 = 5\n"), header);
    ASSERT_TRUE(named);
    EXPECT_TRUE(named->hasHeader());
    EXPECT_EQ(named->column(ImportFields::Name1), 1);
    EXPECT_EQ(named->column(ImportFields::Tel), 4);

    QString error;
    // An unknown field name fails with its name in the message, and so does a header name the
    // header lacks.
    EXPECT_FALSE(ImportMapping::fromText(QStringLiteral("住所=1"), header, &error));
    EXPECT_EQ(error, QStringLiteral("知らない項目: 住所"));
    EXPECT_FALSE(ImportMapping::fromText(QStringLiteral("名前1=品番"), header, &error));
}

} // namespace
