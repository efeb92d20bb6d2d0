/*
 * Feeds lines of comma text to CsvImport, which writes destinations into an address database and
 * per-edition settings into a members database, both fresh in a temporary directory. The import
 * helper passes the edition (the kind column), whether duplicates are added as new, and "7", which
 * shows up as companyID. rows reads any query back as "a|b|c" strings. Each row's fields are name
 * 1, name 2, postal code, prefecture, city, street address, building, telephone, notes, amount and
 * four item names, and an optional 15th field gives the row's number in the user's file. The tests
 * cover storing, matching, refusing, locking and stopping.
 */
#include "ExchangeTestHelpers.h"

#include "app/ScriptedDialogs.h"
#include "app/WorkProgress.h"
#include "exchange/CsvImport.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

class CsvImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        createAddressDb(address());
        createMembersDb(members());
    }

    QString address() const { return mDir.filePath(QStringLiteral("address.db3")); }
    QString members() const { return mDir.filePath(QStringLiteral("members.db3")); }

    CsvImport::Result import(const QStringList &lines, int edition = 20, bool asNew = false)
    {
        // Each call builds a new CsvImport over both files, so nothing carries over between
        // imports except what the databases hold.
        return CsvImport(address(), members()).run(lines, {edition, asNew, QStringLiteral("7")});
    }

    // Rows of a query as "a|b|c".
    QStringList rows(const QString &path, const QString &sql)
    {
        QStringList result;
        SQLiteDatabase db(path);
        // Reads every column as a string and joins them with "|", which makes whole rows easy to
        // compare.
        for (SQLiteTable table = db.getTable(sql); !table.eof(); table.next()) {
            QStringList values;
            for (int column = 0; column < table.colCount(); ++column)
                values.append(table.fieldAsString(column));
            result.append(values.join(u'|'));
        }
        return result;
    }

    QStringList addresses()
    {
        return rows(address(), QStringLiteral("SELECT ID,NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,"
                                              "BUILDING,TEL,NOTES FROM address ORDER BY ID"));
    }
    QStringList settings()
    {
        return rows(members(), QStringLiteral("SELECT userid,kind,companyID,uriage,itemname1,"
                                              "itemname4,daibiki,hoken FROM memberitem ORDER BY "
                                              "userid,kind"));
    }

    QTemporaryDir mDir;
};

// "東京都千代田区" in the prefecture column is split into prefecture and city. "大阪府大阪市北区" in the city
// column gives its prefecture to the prefecture column. A lone "千代田区" in the prefecture column
// moves to the city column. Name, building and notes are stored as typed, "O'Hara" with its
// apostrophe. The first row's amount goes to uriage, and its first and fourth items to itemname1
// and itemname4.
TEST_F(CsvImportTest, PrefectureAndCityAreSplitAndValuesStoredAsTyped)
{
    const auto result = import({
        "O'Hara,様,100-0005,東京都千代田区,,丸の内1-1,ビル3F,03-1234-5678,メモ,1200,りんご,,,"
        "みかん,",
        "二郎,,530-00011,,大阪府大阪市北区,梅田1,,,,,,,,,",
        "三郎,,,千代田区,,,,,,,,,,,",
        "四郎,,,東京都,港区,,,,,,,,,,",
    });
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.destinationsAdded, 4);
    EXPECT_EQ(addresses(),
              (QStringList{"1|O'Hara|様|1000005|東京都|千代田区|丸の内1-1|ビル3F|03-1234-5678|メモ",
                           "2|二郎||5300001|大阪府|大阪市北区|梅田1|||", "3|三郎|||千代田区|||||",
                           "4|四郎|||東京都|港区||||"}));
    EXPECT_EQ(settings()[0], QStringLiteral("1|20|7|1200|りんご|みかん||"));
}

// Edition 20 stores the amount only in uriage, 30 also in daibiki, and 40 also in hoken; each
// edition gets its own settings row under its kind.
TEST_F(CsvImportTest, TheAmountGoesToTheEditionsColumns)
{
    const struct
    {
        int edition;
        const char *expected;
    } cases[] = {{20, "1|20|7|500|||"}, {30, "1|30|7|500||500|"}, {40, "1|40|7|500|||500"}};
    for (const auto &c : cases) {
        import({"山田,,,,,,,,,500,,,,,"}, c.edition);
        EXPECT_EQ(rows(members(), QStringLiteral("SELECT userid,kind,companyID,uriage,itemname1,"
                                                 "daibiki,hoken FROM memberitem WHERE kind=%1")
                                      .arg(c.edition)),
                  QStringList{QString::fromUtf8(c.expected)});
    }
    // The import runs three times with asNew false, so the one name keeps a single destination.
    EXPECT_EQ(addresses().size(), 1); // the same name each time, answered No
}

// First stores destination 1 with settings of 100 and "古い品", which each later row either finds or
// misses.
TEST_F(CsvImportTest, ARowFindsADestinationOnlyWhenItNamesTheSamePerson)
{
    import({"山田,太郎,1000005,東京都,千代田区,丸の内1-2-3,A棟,,,100,古い品,,,,"});
    const struct
    {
        const char *line;
        bool samePerson;
    } cases[] = {
        {"山田,太郎,100-0005,東京都千代田区,,丸の内１－２－３,Ａ棟,03-1,,,,,,,", true},
        {"山田 ,太郎,１００－０００５,東京都,千代田区 ,丸の内 1ー2ー3,A 棟,,,,,,,,", true},
        {"山田,太郎,1000005,,東京都千代田区丸の内,1-2-3,A棟,,,,,,,,", true},
        {"山田,太郎,1000006,東京都,千代田区,丸の内1-2-3,A棟,,,,,,,,", false},
        {"山田,太郎,1000005,東京都,千代田区,丸の内1-2-4,A棟,,,,,,,,", false},
        {"山田,太郎,1000005,東京都,千代田区,丸の内1-2-3,B棟,,,,,,,,", false},
        {"山田,花子,1000005,東京都,千代田区,丸の内1-2-3,A棟,,,,,,,,", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const qsizetype before = addresses().size();
        const auto result = import({QString::fromUtf8(c.line)});
        EXPECT_EQ(result.destinationsFound, c.samePerson ? 1 : 0);
        EXPECT_EQ(result.destinationsAdded, c.samePerson ? 0 : 1);
        EXPECT_EQ(addresses().size(), before + (c.samePerson ? 0 : 1));
    }
    // Rows without items or amount, as the program's own export has them,
    // kept the settings they found.
    EXPECT_EQ(settings().first(), QStringLiteral("1|20|7|100|古い品|||"));
}

TEST_F(CsvImportTest, SettingsGoToTheRowsOwnDestinationAndNamelessRowsAreCounted)
{
    import({"山田,太郎,,,,,,,,100,古い品,,,,"});
    // The first row matches destination 1 and replaces its settings. The second has an empty name
    // 1, so it is only counted in rowsWithoutName.
    auto result = import({"山田,太郎,,,,,,,,200,新しい品,,,,", ",名無し,,,,,,,,,,,,,"});
    EXPECT_EQ(result.destinationsAdded, 0); // an empty name 1 adds nothing
    EXPECT_EQ(result.destinationsFound, 1);
    EXPECT_EQ(result.rowsWithoutName, 1);
    EXPECT_EQ(result.settingsReplaced, 1);
    EXPECT_EQ(addresses().size(), 1);
    EXPECT_EQ(settings(), QStringList{"1|20|7|200|新しい品|||"});

    // Yes to the duplicates question: the row's new destination takes its settings.
    result = import({"山田,太郎,,,,,,,,300,別の品,,,,"}, 20, true);
    EXPECT_EQ(result.destinationsAdded, 1);
    EXPECT_EQ(addresses().size(), 2);
    EXPECT_EQ(settings(), (QStringList{"1|20|7|200|新しい品|||", "2|20|7|300|別の品|||"}));
}

TEST_F(CsvImportTest, ARefusedRowLeavesTheWholeImportUnwritten)
{
    // Name 1 takes up to 40 characters; the third line is one character over.
    const QString fits(40, u'あ');
    const QString tooLong(41, u'あ');
    const auto result =
        import({fits + ",,,,,,,,,,,,,,", "次,,,,,,,,,,,,,,", tooLong + ",,,,,,,,,,,,,,"});
    ASSERT_TRUE(result.refusal);
    // The refusal names the field and repeats the offending value after a CRLF.
    EXPECT_EQ(*result.refusal,
              QStringLiteral("[取込を中止しました]名前1が長すぎます。\r\n") + tooLong);
    // refusedLine counts from 1 over the given lines when a line has no row field of its own.
    EXPECT_EQ(result.refusedLine, 3);
    // The two valid lines before the refused one were not stored either.
    EXPECT_TRUE(addresses().isEmpty());
    // A line that carries its row of the user's file is named by that row.
    EXPECT_EQ(import({fits + ",,,,,,,,,,,,,,7", tooLong + ",,,,,,,,,,,,,,12"}).refusedLine, 12);
    EXPECT_TRUE(settings().isEmpty());

    EXPECT_FALSE(import({fits + ",,,,,,,,,,,,,,"}).refusal);
    // A city of 61 characters is refused, and this message carries no value after it.
    EXPECT_EQ(import({"x,,,," + QString(61, u'市') + ",,,,,,,,,,"}).refusal,
              QStringLiteral("[取込を中止しました]市区が長すぎます。"));
}

TEST_F(CsvImportTest, AnImportIsStoredWholeOrNotAtAllWhileAnotherProgramHoldsTheMembersFile)
{
    const QStringList lines = {"山田,太郎,,,,,,,,300,りんご,,,,",
                               "佐藤,花子,,,,,,,,500,みかん,,,,"};
    const QStringList stored = {"1|20|7|300|りんご|||", "2|20|7|500|みかん|||"};

    // Held past the wait: nothing of either file is stored, and the message says so.
    {
        // This connection holds a write transaction on the members file until the end of the
        // block. The import must wait, give up, and leave the address file unwritten too.
        SQLiteDatabase other(members());
        other.beginWriteTransaction();
        other.execSQL(QStringLiteral("INSERT INTO items(namae) VALUES('他のプログラム')"));
        const auto result = import(lines);
        ASSERT_TRUE(result.failure);
        EXPECT_TRUE(result.failure->startsWith(
            QStringLiteral("取り込みできませんでした。何も登録していません。\r\n"
                           "データベースファイルを他のプログラムが使用しています。")))
            << result.failure->toStdString();
        // The failure message must name the members file's path, so the user can tell which file
        // is held.
        EXPECT_TRUE(result.failure->contains(members())) << result.failure->toStdString();
        EXPECT_EQ(result.destinationsAdded, 0);
        EXPECT_TRUE(addresses().isEmpty());
    }
    EXPECT_TRUE(settings().isEmpty());

    // Released within the wait: the import waits for it and stores everything,
    // once, though it is the retry of the failed one.
    std::thread other([this] {
        SQLiteDatabase database(members());
        database.beginWriteTransaction();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        database.commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto result = import(lines);
    // Joined before the checks, so the thread's commit has finished when the rows are read.
    other.join();
    EXPECT_FALSE(result.failure);
    EXPECT_EQ(result.destinationsAdded, 2);
    EXPECT_EQ(addresses().size(), 2);
    EXPECT_EQ(settings(), stored);
}

TEST_F(CsvImportTest, AStopAskedForWhileSettingsAreStoredLeavesBothFilesUnwritten)
{
    const QStringList lines = {"山田,太郎,,,,,,,,300,りんご,,,,",
                               "佐藤,花子,,,,,,,,500,みかん,,,,"};
    ScriptedDialogs dialogs;
    // Both destinations are stored by then, and the first row's settings.
    dialogs.stopProgressAt(4);
    const std::unique_ptr<WorkProgress> progress = dialogs.progress();
    const auto result =
        CsvImport(address(), members()).run(lines, {20, false, QStringLiteral("7")}, progress.get());
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(*result.failure, QStringLiteral("取り込みを中止しました。何も登録していません。"));
    EXPECT_EQ(result.destinationsAdded, 0);
    EXPECT_TRUE(addresses().isEmpty());
    EXPECT_TRUE(settings().isEmpty());
    ASSERT_EQ(dialogs.progressStages().size(), 1);
    EXPECT_EQ(dialogs.progressStages()[0].task, QStringLiteral("CSVファイルから取り込んでいます…"));
    EXPECT_EQ(dialogs.progressStages()[0].steps, 4);
    EXPECT_EQ(dialogs.progressStages()[0].done, 4);
}

} // namespace
