/*
 * Tests postal-code lookup, search and table creation against small SQLite files written by
 * writeZipTable. Before each test, the ZipCodes fixture writes sampleZipRows into zipcode.db3.
 * lookup runs zipLookup on a list that starts with a leftover entry, and searchedCodes flattens
 * zipSearch results into "code town" strings. ZipRecords::cut is checked on its own for the
 * per-field byte limits that search applies.
 */
#include "StoreTestHelpers.h"
#include "ZipTestTable.h"

#include "app/ScriptedDialogs.h"
#include "store/SQLiteException.h"
#include "store/ZipCodes.h"
#include "store/ZipRecords.h"
#include "support/RequiredResource.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZipCodes : public ::testing::Test
{
protected:
    void SetUp() override { writeZipTable(path(), sampleZipRows()); }
    QString path() const { return mDir.filePath(QStringLiteral("zipcode.db3")); }

    // Starting the list with a leftover row shows that zipLookup clears it first, so an unknown
    // code yields an empty list rather than stale rows.
    QStringList lookup(const QString &code, const QString &file)
    {
        QStringList rows{QStringLiteral("left over")};
        zipLookup(rows, file, code);
        return rows;
    }
    QStringList searchedCodes(const QString &text)
    {
        const ZipRecords records = zipSearch(path(), text);
        QStringList codes;
        for (qsizetype row = 0; row < records.size(); ++row)
            codes.append(records.field(row, ZipRecords::Code).toString() + u' ' +
                         records.field(row, ZipRecords::Location).toString());
        return codes;
    }

    QTemporaryDir mDir;
};

TEST_F(ZipCodes, LookupGivesPrefectureCityAndTownAreaOfTheShippedFile)
{
    const QString shipped = QStringLiteral(ORVANEL_DIST_DIR "/databaseXe2/zipcode.db3");
    REQUIRE_RESOURCE(QFileInfo::exists(shipped),
                     "the built databaseXe2/zipcode.db3 (the build makes it from the postal-code "
                     "package that scripts/install-deps.sh fetches)");
    EXPECT_EQ(lookup(QStringLiteral("1000005"), shipped),
              QStringList{QStringLiteral("東京都;千代田区;丸の内;;")});
}

TEST_F(ZipCodes, LookupGivesEveryTownAreaInTableOrderAndNothingForAnUnknownCode)
{
    EXPECT_EQ(lookup(QStringLiteral("1000005"), path()),
              QStringList{QStringLiteral("東京都;千代田区;丸の内;;")});
    // A code shared by two town areas gives one line per row in table order, with empty town
    // fields kept.
    EXPECT_EQ(lookup(QStringLiteral("1900100"), path()),
              (QStringList{QStringLiteral("東京都;あきる野市;;;"),
                           QStringLiteral("東京都;西多摩郡日の出町;;;")}));
    EXPECT_EQ(lookup(QStringLiteral("1234567"), path()), QStringList());
    // An empty code matches nothing rather than everything.
    EXPECT_EQ(lookup(QString(), path()), QStringList());
}

TEST_F(ZipCodes, ReadingAMissingFileFailsWithoutCreatingIt)
{
    const QString missing = mDir.filePath(QStringLiteral("none.db3"));
    QStringList rows{QStringLiteral("left over")};
    // The list is cleared even when the read throws, and the failed open does not create the
    // missing file.
    EXPECT_THROW(zipLookup(rows, missing, QStringLiteral("1000005")), SQLiteException);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_THROW(zipSearch(missing, QString()), SQLiteException);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ZipCodes, SearchMatchesAnyColumnWithTheTextAsTyped)
{
    // Search is a substring match on any column with the text taken literally. "%" and "_" match
    // only themselves, a backslash or apostrophe needs no escaping, and "100" matches 1000005,
    // 3210000 and both 1900100 rows.
    const struct
    {
        const char *text;
        QStringList found;
    } cases[] = {
        {"千代田", {"1000005 丸の内", "1000001 千代田", "3210000 千代田町"}},
        {"100", {"1000005 丸の内", "1000001 千代田", "1900100 ", "1900100 ", "3210000 千代田町"}},
        {"日の出", {"1900100 "}},
        {"O'Hara", {"9012345 O'Hara通り"}},
        {"%", {"9990001 五割%引町"}},
        {"_", {"9990002 a_b"}},
        {"a_b", {"9990002 a_b"}},
        {"\\", {"9990004 c\\d"}},
        {"無い", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(searchedCodes(QString::fromUtf8(c.text)), c.found) << c.text;
    // Empty text matches every sample row.
    EXPECT_EQ(searchedCodes(QString()).size(), sampleZipRows().size());
}

TEST(ZipRecordsCut, KeepsWholeCharactersWithinTheByteLimit)
{
    const QString a40(40, QChar(u'あ'));
    const QString kana80(80, QChar(u'ｱ'));
    const QString rare = QString::fromUcs4(U"ab\U00020BB7c");
    // The limits count a full-width character such as あ as two bytes and an ASCII or half-width
    // katakana character as one, and a character that would overrun is dropped whole. For example,
    // u'a' plus forty あ at 80 keeps a and thirty-nine あ, which is 79 bytes, since the fortieth
    // would make 81. The surrogate-pair character counts as two bytes, so 3 keeps "ab" and 4 keeps
    // all four code units.
    const struct
    {
        QString text;
        int maxBytes;
        QString kept;
    } cases[] = {
        {"1234567", 7, "1234567"},
        {"12345678", 7, "1234567"},
        {a40, 80, a40},
        {a40 + u'あ', 80, a40},
        {u'a' + a40, 80, u'a' + a40.left(39)},
        {kana80 + u'ｱ', 80, kana80},
        {rare, 3, "ab"},
        {rare, 4, rare.left(4)},
        {"", 7, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZipRecords::cut(c.text, c.maxBytes).toString(), c.kept) << c.text.toStdString();
}

TEST_F(ZipCodes, SearchCutsLongTextsAsTheGuideShowsThem)
{
    // The cuts follow the zipcode column widths. The eight-digit code becomes seven digits,
    // thirty-one 市 become thirty (60 bytes) and forty-five 長 become forty (80 bytes), while 県 fits
    // AREA unchanged.
    const QString longTown(45, QChar(u'長'));
    writeZipTable(mDir.filePath(QStringLiteral("long.db3")),
                  {{"12345678", "県", QString(31, QChar(u'市')), longTown}});
    const ZipRecords records = zipSearch(mDir.filePath(QStringLiteral("long.db3")), QString());
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.field(0, ZipRecords::Code), u"1234567");
    EXPECT_EQ(records.field(0, ZipRecords::Area), u"県");
    EXPECT_EQ(records.field(0, ZipRecords::City), QString(30, QChar(u'市')));
    EXPECT_EQ(records.field(0, ZipRecords::Location), longTown.left(40));
}

TEST_F(ZipCodes, TableCreationShowsErrorWhenTheTableExists)
{
    ScriptedDialogs dialogs;
    const QString fresh = mDir.filePath(QStringLiteral("fresh.db3"));
    // createZipTable gives 1 when it makes the table in a new file.
    EXPECT_EQ(createZipTable(dialogs, fresh), 1);
    // The table every postal-code file has, spelled as other programs reading
    // the file expect it.
    EXPECT_EQ(
        queryLines(fresh, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='zipcode'")),
        QStringList{QStringLiteral(
            "CREATE TABLE zipcode(ID INTEGER PRIMARY KEY AUTOINCREMENT,ZIP_CODE VARCHAR (7),"
            "AREA varchar(20),CITY varchar(60),LOCATION varchar(80));")});
    // A second call on the same file gives 0 and shows one ERROR dialog instead of throwing.
    EXPECT_EQ(createZipTable(dialogs, fresh), 0);
    EXPECT_EQ(dialogs.shownTexts(), QStringList{QStringLiteral("ERROR")});
}

} // namespace
