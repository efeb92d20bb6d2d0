/*
 * Runs CsvExportCommand against a temporary address database and checks the bytes of the file it
 * writes. The fixture points the work and database folders at a temporary directory and creates
 * the address database there. It answers the command's file dialog through ScriptedDialogs, and
 * exportTo returns what was shown after the first shown text. The tests cover the encoding choice,
 * quoting, CRLF line ends, the trailing comma after each record, the apostrophe before
 * formula-like values, the sender columns, and the cancel and failure paths.
 */
#include "ExchangeTestHelpers.h"

#include "app/AppFolders.h"
#include "app/ScriptedDialogs.h"
#include "exchange/CsvExportCommand.h"
#include "store/CommaText.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Decodes an exported file as windows-31j, the name under which Qt knows CP932, the encoding the
// export uses unless a value can't be written in it.
QString cp932Text(const QString &path)
{
    return QStringDecoder("windows-31j").decode(fileBytes(path));
}

class CsvExportTest : public ::testing::Test
{
protected:
    // The address database must exist before addDestination or any export runs, and ASSERT stops
    // the test if the temporary directory could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFolders.work = mDir.path();
        mFolders.database = mDir.path();
        createAddressDb(mFolders.addressDbPath());
    }

    void addDestination(const QStringList &values)
    {
        // The eight values bind in column order: namae1, namae2, zipcode, area, city, location,
        // building, tel.
        SQLiteDatabase(mFolders.addressDbPath())
            .execSQL(QStringLiteral("INSERT INTO address(namae1,namae2,zipcode,area,city,location,"
                                    "building,tel) VALUES(?,?,?,?,?,?,?,?)"),
                     QVariantList(values.begin(), values.end()));
    }

    // Asks for out.csv and runs the command; the messages it showed.
    QStringList exportTo(CsvExport::Table table, const QString &answer = QStringLiteral("out"))
    {
        ScriptedDialogs dialogs;
        // A null answer queues an empty QVariant, which the cancel test uses for a dismissed
        // dialog.
        dialogs.queueAnswer(answer.isNull() ? QVariant() : QVariant(mDir.filePath(answer)));
        CsvExportCommand::run(dialogs, mFolders, mFolders.addressDbPath(), table);
        // mid(1) drops the first shown text, so only the messages that follow it are returned.
        return dialogs.shownTexts().mid(1);
    }

    QString csvPath() const { return mDir.filePath(QStringLiteral("out.csv")); }

    QTemporaryDir mDir;
    AppFolders mFolders;
};

// The second row holds a double quote, a comma, "～" and "①", all of which must survive quoting and
// CP932 and read back equal.
TEST_F(CsvExportTest, DestinationsAreWrittenInCp932WithQuotedValuesAndReadBackUnchanged)
{
    const QStringList taro{"山田 太郎",   "", "1000001",     "東京都", "千代田区",
                           "丸の内1-2-3", "", "03-1234-5678"};
    const QStringList quoted{"髙橋 \"ハシ\"", "～商店,本店", "5300001", "大阪府",
                             "大阪市北区",    "梅田①",       "ビル 3F", "06-1111-2222"};
    addDestination(taro);
    addDestination(quoted);

    EXPECT_EQ(exportTo(CsvExport::Table::Destinations),
              QStringList{QStringLiteral("CSVファイル出力しました。")});

    const QByteArray bytes = fileBytes(csvPath());
    QStringDecoder cp932("windows-31j");
    const QString text = cp932.decode(bytes);
    ASSERT_FALSE(cp932.hasError());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Header, two records, then the empty piece after the final CRLF.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines.at(0), QStringLiteral("\"名前1\",\"名前2\",\"郵便番号\",\"都道府県\",\"市区\","
                                          "\"番地\",\"建物\",\"電話番号\","));
    EXPECT_EQ(lines.at(1), QStringLiteral("\"山田 太郎\",\"\",\"1000001\",\"東京都\",\"千代田区\","
                                          "\"丸の内1-2-3\",\"\",\"03-1234-5678\","));
    // Every LF must belong to a CRLF; a bare LF would mean a line end came out unconverted.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    // Read back with the comma-text rules: eight values and the empty field
    // after the last comma.
    const QStringList expected[] = {taro, quoted};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // Each record ends with a comma, so splitting yields the eight values plus one empty
        // value.
        EXPECT_EQ(splitCommaText(lines.at(row + 1)), expected[row] + QStringList{QString()});
    }
}

// "髙橋" fits CP932, but "𠮷" and "é" do not. The whole file therefore becomes UTF-8 with the EF BB
// BF byte order mark, earlier rows included, and the message gains a second line saying so.
TEST_F(CsvExportTest, ABookBeyondCp932IsWrittenAsUtf8AndTheMessageSaysSo)
{
    addDestination({"髙橋", "", "", "", "", "", "", ""});
    addDestination({"𠮷野家", "Café", "", "", "", "", "", ""});

    EXPECT_EQ(exportTo(CsvExport::Table::Destinations),
              QStringList{QStringLiteral("CSVファイル出力しました。\r\nShift_JISで書けない文字が"
                                         "あるため、文字コードをUTF-8（BOM付き）にしました。")});
    const QByteArray bytes = fileBytes(csvPath());
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(
        QString::fromUtf8(bytes.mid(3))
            .contains(QStringLiteral(
                "\r\n\"髙橋\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n\"𠮷野家\",\"Café\",")));
}

// A spreadsheet would run "=1+2" as a formula; the apostrophe makes it text.
TEST_F(CsvExportTest, ValuesThatReadAsFormulasAreWrittenAfterAnApostrophe)
{
    // Values beginning with "=", "+", "@" or "-" get the apostrophe inside their quotes; "a=b" and
    // empty values are written as they are.
    addDestination({"=1+2", "+81", "", "@home", "-1", "=C2&D2", "a=b", ""});
    exportTo(CsvExport::Table::Destinations);
    EXPECT_TRUE(cp932Text(csvPath()).endsWith(QStringLiteral(
        "\r\n\"'=1+2\",\"'+81\",\"\",\"'@home\",\"'-1\",\"'=C2&D2\",\"a=b\",\"\",\r\n")));
}

// Even with no rows the header line and its CRLF are written.
TEST_F(CsvExportTest, EmptyTableGivesTheHeaderAlone)
{
    exportTo(CsvExport::Table::Destinations);
    EXPECT_EQ(cp932Text(csvPath()),
              QStringLiteral("\"名前1\",\"名前2\",\"郵便番号\",\"都道府県\",\"市区\",\"番地\","
                             "\"建物\",\"電話番号\",\r\n"));
}

TEST_F(CsvExportTest, SendersHaveTenValuesWithTheAccountNumberParts)
{
    // Gives company ID 1 a postal code and the three tagchr values, which the senders export
    // writes as the three "口座番号" columns.
    SQLiteDatabase(mFolders.addressDbPath())
        .execSQL(QStringLiteral("UPDATE company SET ZIPCODE='1000001',tagchr1='00120',"
                                "tagchr2='5',tagchr3='12345' WHERE ID=1"));
    exportTo(CsvExport::Table::Senders);

    const QStringList lines = cp932Text(csvPath()).split(QStringLiteral("\r\n"));
    // Only the first sender's line is checked in full.
    ASSERT_EQ(lines.size(), 6); // header, four senders, the end
    EXPECT_EQ(lines.at(0), QStringLiteral("\"名前\",\"郵便番号\",\"都道府県\",\"市区\",\"番地\","
                                          "\"建物\",\"電話番号\",\"口座番号\",\"口座番号\","
                                          "\"口座番号\","));
    EXPECT_EQ(lines.at(1), QStringLiteral("\"会社名1\",\"1000001\",\"\",\"\",\"\",\"\",\"\","
                                          "\"00120\",\"5\",\"12345\","));
}

TEST_F(CsvExportTest, CancelWritesNothingAndAFailedWriteLeavesTheFileAndSaysWhy)
{
    // A null answer stands for cancel: no message follows and no .csv file appears.
    EXPECT_TRUE(exportTo(CsvExport::Table::Destinations, QString()).isEmpty());
    EXPECT_TRUE(QDir(mDir.path()).entryList({QStringLiteral("*.csv")}).isEmpty());

    // A name without extension gets ".csv".
    exportTo(CsvExport::Table::Senders, QStringLiteral("senders"));
    EXPECT_TRUE(QFile::exists(mDir.filePath(QStringLiteral("senders.csv"))));

    // The subfolder "missing" doesn't exist, so the write fails. The test expects exactly one
    // message starting with the failure text, and no file left at that path.
    const QStringList shown =
        exportTo(CsvExport::Table::Destinations, QStringLiteral("missing/out.csv"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("CSVファイルを書き込めませんでした。")));
    EXPECT_FALSE(QFile::exists(mDir.filePath(QStringLiteral("missing/out.csv"))));
}

} // namespace
