/*
 * Tests reading the national postal-code list into the zipcode table. splitCommaText is checked on
 * its own first. Before each test, the ZipImport fixture creates the table with zipTableCreation;
 * it then writes list bytes to list.csv and reads the table back in ID order. importZipList
 * returns a ZipImportResult and reports each loaded line to an optional WorkProgress, which
 * RecordingProgress uses both to log calls and to ask for a stop.
 */
#include "StoreTestHelpers.h"

#include "app/WorkProgress.h"
#include "store/CommaText.h"
#include "store/SQLiteDatabase.h"
#include "store/ZipCodes.h"
#include "store/ZipImport.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CommaText, SplitsAtCommasAndAtSpacesOutsideQuotes)
{
    // Commas separate fields, and so do runs of spaces or tabs outside quotes, without producing
    // empty fields; a trailing comma alone still yields a final empty field. Inside quotes a
    // doubled quote becomes one quote, and an unclosed quote runs to the end of the line. Text
    // right after a closing quote starts a new field. The ideographic space is not a separator.
    const struct
    {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {",a", {"", "a"}},
        {"", {}},
        {"   ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a  ,  b  ", {"a", "b"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"\",\"\"", {"", ""}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"open, to the end", {"open, to the end"}},
        {"O'Hara,丸の内　一丁目", {"O'Hara", "丸の内　一丁目"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitCommaText(QString::fromUtf8(c.line)), c.fields) << c.line;
}

class RecordingProgress : public WorkProgress
{
public:
    void start(const QString &task, qsizetype steps) override
    {
        EXPECT_EQ(task, QStringLiteral("郵便番号データを取り込んでいます…"));
        // Keeps the step count so that each logged call can show it.
        lines = steps;
    }
    // Logs each call as "line/steps address" and returns false once the number of calls reaches
    // stopAfter. The default of -1 is never reached, so the import runs to the end.
    bool advance(qsizetype line, QStringView address) override
    {
        calls.append(QStringLiteral("%1/%2 %3").arg(line).arg(lines).arg(address));
        return calls.size() != stopAfter;
    }
    qsizetype lines = 0;
    QStringList calls;
    qsizetype stopAfter = -1;
};

class ZipImport : public ::testing::Test
{
protected:
    void SetUp() override { SQLiteDatabase(db()).execSQL(zipTableCreation()); }
    QString db() const { return mDir.filePath(QStringLiteral("zipcode.db3")); }
    QString list(const QByteArray &bytes) const
    {
        const QString path = mDir.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QStringList table() const
    {
        return queryLines(db(), QStringLiteral("SELECT ZIP_CODE,AREA,CITY,LOCATION FROM zipcode "
                                               "ORDER BY ID"));
    }

    QTemporaryDir mDir;
};

// Lines in the layout of the national list: further fields after the town area,
// a quoted town area holding a comma, a doubled quote and an apostrophe, and a
// line whose fields are separated by spaces.
const QStringList ListLines = {
    R"(13101,"100  ","1000005","ﾄｳｷｮｳﾄ","ﾁﾖﾀﾞｸ","ﾏﾙﾉｳﾁ","東京都","千代田区","丸の内",0,0,1,0,0,0)",
    R"(01101,"060  ","0600042","ﾎｯｶｲﾄﾞｳ","ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ","","北海道","札幌市中央区","大通西（１～１９丁目）,他")",
    "",
    R"(47201,"900  ","9000001","","","","沖縄県","那覇市","O'Hara ""本店""")",
    R"(01101 "" 0640941 "" "" "" 北海道 札幌市中央区 旭ケ丘)",
};

// Only the code field and the three address fields are stored. Quoting is removed, the doubled
// quote becomes one, and the comma stays inside the town area.
const QStringList ImportedRows = {
    "1000005;東京都;千代田区;丸の内;",
    "0600042;北海道;札幌市中央区;大通西（１～１９丁目）,他;",
    "9000001;沖縄県;那覇市;O'Hara \"本店\";",
    "0640941;北海道;札幌市中央区;旭ケ丘;",
};

TEST_F(ZipImport, LoadsCodeAndAddressFieldsOfEveryLine)
{
    // The same lines must import alike whether they are encoded as CP932 through
    // TextFile::encodeLines or as UTF-8 behind a byte-order mark.
    const QString text = ListLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const struct
    {
        const char *encoding;
        QByteArray bytes;
    } files[] = {
        {"CP932", TextFile::encodeLines(ListLines)},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
    };
    for (const auto &file : files) {
        // The table is emptied so that the second encoding starts from no rows.
        SQLiteDatabase(db()).execSQL(QStringLiteral("DELETE FROM zipcode"));
        RecordingProgress progress;
        const ZipImportResult result = importZipList(list(file.bytes), db(), &progress);
        EXPECT_TRUE(result.ok) << file.encoding << ": " << result.error.toStdString();
        EXPECT_EQ(result.rows, 4) << file.encoding;
        EXPECT_EQ(table(), ImportedRows) << file.encoding;
        // Progress steps are file lines: five in all, counting the empty line, which is skipped
        // without a call. The address shown joins prefecture, city and town area with no
        // separator.
        EXPECT_EQ(progress.calls,
                  (QStringList{"1/5 東京都千代田区丸の内",
                               "2/5 北海道札幌市中央区大通西（１～１９丁目）,他",
                               "4/5 沖縄県那覇市O'Hara \"本店\"", "5/5 北海道札幌市中央区旭ケ丘"}))
            << file.encoding;
    }
}

TEST_F(ZipImport, ALineWithTooFewFieldsRollsBackEveryRow)
{
    QStringList lines = ListLines;
    lines.insert(2, QStringLiteral(R"(13101,"100  ","1000001","","","","東京都","千代田区")"));
    const ZipImportResult result = importZipList(list(TextFile::encodeLines(lines)), db());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(result.error, QStringLiteral("3行目の項目が足りません（8項目）。"));
    EXPECT_EQ(table(), QStringList());
}

TEST_F(ZipImport, StopsAndRollsBackWhenTheWindowAsksTo)
{
    RecordingProgress progress;
    // advance returns false on its second call, so the import stops after the second line and
    // keeps none of the rows.
    progress.stopAfter = 2;
    const ZipImportResult result =
        importZipList(list(TextFile::encodeLines(ListLines)), db(), &progress);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("取込を中止しました。"));
    EXPECT_EQ(progress.calls.size(), 2);
    EXPECT_EQ(table(), QStringList());
}

TEST_F(ZipImport, FailsWithoutTheTableOrTheList)
{
    // A missing list fails with an error that names the file.
    const ZipImportResult noList = importZipList(mDir.filePath(QStringLiteral("none.csv")), db());
    EXPECT_FALSE(noList.ok);
    EXPECT_TRUE(noList.error.contains(QStringLiteral("none.csv")));

    // A database without a zipcode table fails, and SQLite's own message appears in the error.
    const ZipImportResult noTable = importZipList(list(TextFile::encodeLines(ListLines)),
                                                  mDir.filePath(QStringLiteral("empty.db3")));
    EXPECT_FALSE(noTable.ok);
    EXPECT_TRUE(noTable.error.contains(QStringLiteral("no such table: zipcode")))
        << noTable.error.toStdString();
}

} // namespace
