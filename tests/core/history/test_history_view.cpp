/*
 * Checks the history grid from sort key to rows and cells. HistorySort turns heading clicks into
 * an integer key and turns that key into an SQL order clause for an edition. A bare column number
 * means descending and the column plus ten means ascending. HistoryQuery::build combines edition,
 * search text and key into a query, which HistoryReader::read runs against the members database of
 * a HistoryDesk. HistoryColumns names and aligns the columns per edition. The reader tests depend
 * on the rows addSample puts in, and compare their IDs.
 */
#include "HistoryDesk.h"
#include "history/HistoryColumns.h"
#include "history/HistoryQuery.h"
#include "history/HistoryReader.h"
#include "history/HistorySort.h"
#include "store/SQLiteException.h"

#include <gtest/gtest.h>

// Lets GoogleTest show a mismatched QString as quoted text in failure messages.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Collects the first cell of each row, the ID. value(0) yields an empty string for an empty row,
// so such a row still counts.
QStringList ids(const QList<QStringList> &rows)
{
    QStringList result;
    for (const QStringList &row : rows)
        result.append(row.value(0));
    return result;
}

// Reads with the edition the desk's session runs, so tests pass only a search and a sort key and
// compare just the IDs in the order returned.
QStringList readIds(HistoryDesk &desk, const QString &search, int key)
{
    const int edition = desk.session.editionCode();
    return ids(HistoryReader::read(desk.session.folders().membersDbPath(),
                                   HistoryQuery::build(edition, search, key), edition));
}

// Each case gives the key that the first click on a column yields from the empty key 0. Columns 2,
// 3, 8 and 9 start ascending (plus ten), the others descending.
TEST(HistorySort, HeadingClicksAlternateStartingWithTheColumnsFirstDirection)
{
    const struct
    {
        int column;
        int first;
    } cases[] = {{1, 1}, {2, 12}, {3, 13}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 18}, {9, 19}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        const int first = HistorySort::afterHeadingClick(0, c.column);
        EXPECT_EQ(first, c.first);
        const int second = HistorySort::afterHeadingClick(first, c.column);
        // The second click flips the direction: column 2 goes 12 then 2, and column 4 goes 4 then
        // 14.
        EXPECT_EQ(second, c.first > 10 ? c.column : c.column + 10);
        // A third click comes back to the first key, so clicks alternate with no third state.
        EXPECT_EQ(HistorySort::afterHeadingClick(second, c.column), first);
    }
    // The start-up key sorts the print date descending, so its first click turns it ascending.
    EXPECT_EQ(HistorySort::afterHeadingClick(HistorySort::Initial, 2), 12);
}

TEST(HistorySort, ArrowsAndOrderClauses)
{
    // The arrow shows only for the column the key sorts: ↓ when the key equals the column
    // (descending), ↑ for the column plus ten (ascending), and nothing for another column or the
    // empty key.
    EXPECT_EQ(HistorySort::arrow(3, 3), QStringLiteral("↓"));
    EXPECT_EQ(HistorySort::arrow(13, 3), QStringLiteral("↑"));
    EXPECT_EQ(HistorySort::arrow(13, 4), QString());
    EXPECT_EQ(HistorySort::arrow(0, 1), QString());

    // Column 6 maps to a different table column per edition (10, 30, 40 and 60 below), and name
    // and address columns get a Japanese collation. Keys 0, 10, 20 and -1 name no column and yield
    // no clause, so the table's order stands.
    const struct
    {
        int key;
        int edition;
        const char *clause;
    } cases[] = {
        {1, 20, " order by id desc"},
        {11, 20, " order by id asc"},
        {6, 10, " order by uriage desc"},
        {16, 30, " order by daibiki asc"},
        {6, 40, " order by arrivedate desc"},
        {6, 60, " order by daibiki desc"},
        {17, 60, " order by number asc"},
        {19, 20, " order by userid asc"},
        {13, 20, " order by namae1 collate japanese asc"},
        {4, 20, " order by address1 collate japanese desc"},
        {0, 20, ""},
        {10, 20, ""},
        {20, 20, ""},
        {-1, 20, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(HistorySort::orderClause(c.key, c.edition), QString::fromUtf8(c.clause));
    }
}

TEST(HistoryReader, EveryColumnSortsBothWays)
{
    HistoryDesk desk(20);
    desk.addSample();
    // Names, addresses and item names sort as Japanese reads them: Latin
    // letters first, kanji by their readings (阿部, 井上, 宇野; 京都, 大阪,
    // 東京, 北海道); the other columns by their stored values.
    const struct
    {
        int column;
        const char *ascending;
    } cases[] = {{1, "1234"}, {2, "1423"}, {3, "3214"}, {4, "1243"}, {5, "3124"},
                 {6, "2431"}, {7, "2134"}, {8, "3421"}, {9, "4231"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        // Each case string lists IDs one character each. Splitting on the empty string with
        // SkipEmptyParts turns "1423" into {"1", "4", "2", "3"}.
        const QStringList ascending =
            QString::fromLatin1(c.ascending).split(QString(), Qt::SkipEmptyParts);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        // The test expects the bare column to give the exact reverse of column + 10, which holds
        // only if the sample rows have no ties in that column.
        EXPECT_EQ(readIds(desk, {}, c.column + 10), ascending);
        EXPECT_EQ(readIds(desk, {}, c.column), descending);
    }
    // Without an order clause the rows of the edition come in the table's order.
    EXPECT_EQ(readIds(desk, {}, 0), (QStringList{"1", "2", "3", "4"}));
}

TEST(HistoryReader, NamesSortInJapaneseOrderNotByCodeUnits)
{
    HistoryDesk desk(20);
    // Mixes Latin, kana, common kanji and kanji outside the common set. By UTF-16 code units 髙
    // (0x9AD9) would precede 𠮷 (high surrogate 0xD842), the opposite of the order expected.
    const QStringList names{"髙橋一郎", "山田太郎", "O'BrienJohn", "𠮷野家", "あおき", "伊藤"};
    for (const QString &name : names)
        desk.add({20, "2024-05-01", name, "", "", "", "", "", "", "", "", ""});
    // Key 13 sorts names ascending, and cell 2 of each row holds the name.
    QStringList sorted;
    for (const QStringList &row : HistoryReader::read(desk.session.folders().membersDbPath(),
                                                      HistoryQuery::build(20, {}, 13), 20))
        sorted.append(row.value(2));
    // Kanji outside the common set (髙, 𠮷) follow those within it.
    EXPECT_EQ(sorted,
              (QStringList{"O'BrienJohn", "あおき", "伊藤", "山田太郎", "𠮷野家", "髙橋一郎"}));
}

TEST(HistoryReader, SearchMatchesTheTextAsTypedInTheRunningEditionOnly)
{
    const struct
    {
        int edition;
        const char *search;
        QStringList found;
    } cases[] = {
        {20, "O'H", {"3"}},
        {20, "%", {"3"}}, // not a wildcard
        {20, "_", {"4"}}, // not a wildcard
        {20, "\\", {}},
        {20, "1000001", {"1"}},               // postal code, not a grid column
        {20, "二丁目", {"4", "3", "2", "1"}}, // address line 2, newest ID first
        {20, "井", {"1"}},
        {30, "井", {"6", "5"}},
        {20, "見つからない", {}},
    };
    // The cases expect newest ID first whatever the key, and edition 30's rows (IDs 5 and 6)
    // appear only when searching in edition 30. % and _ must match literally rather than as LIKE
    // wildcards, and a lone backslash matches nothing.
    HistoryDesk desk(20);
    desk.addSample();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        const QString path = desk.session.folders().membersDbPath();
        // The sort key is ignored while searching: ascending by name would put 1 before 2.
        const auto rows = HistoryReader::read(
            path, HistoryQuery::build(c.edition, QString::fromUtf8(c.search), 13), c.edition);
        EXPECT_EQ(ids(rows), c.found);
    }
}

// Dropping the table makes the query fail inside the database, and the reader must pass that on as
// SQLiteException instead of returning rows.
TEST(HistoryReader, MissingTableRaises)
{
    HistoryDesk desk(20);
    SQLiteDatabase(desk.session.folders().membersDbPath())
        .execSQL(QStringLiteral("DROP TABLE sender"));
    EXPECT_THROW(readIds(desk, {}, 2), SQLiteException);
}

TEST(HistoryColumns, CellsByEdition)
{
    HistoryDesk desk(20);
    desk.addSample();
    desk.add(
        {60, "2024-06-04", "岡田", "愛知県", "052-1-1", "/12/24", "F-1", "皿", "10", "", "12800"});
    const QString path = desk.session.folders().membersDbPath();
    // Returns the cells of the row with the given ID among that edition's rows, or an empty list
    // when it is absent. A missing row then fails the comparison instead of crashing.
    const auto row = [&](int edition, int id) {
        for (const QStringList &cells :
             HistoryReader::read(path, HistoryQuery::build(edition, {}, 1), edition))
            if (cells.value(0) == QString::number(id))
                return cells;
        return QStringList();
    };
    EXPECT_EQ(row(20, 1), (QStringList{"1", "2024-05-01", "井上", "京都府二丁目三号",
                                       "03-1234-5678", "3/15", "B-1", "りんご 箱  ", "7"}));
    const struct
    {
        int edition;
        int id;
        int column;
        const char *shown;
    } cases[] = {
        {20, 2, 5, "061111"},                 // every "--" removed
        {20, 2, 6, ""},                       // "//" holds no date
        {20, 3, 6, "12/1"},   {30, 5, 6, ""}, // a cash-on-delivery amount of 0
        {30, 6, 6, "5000"},   {10, 7, 6, ""}, // an amount of 0
        {60, 8, 6, "12800"},  {60, 8, 7, "F-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // Columns are numbered from 1 as in the grid and cells from 0, hence column - 1.
        EXPECT_EQ(row(c.edition, c.id).value(c.column - 1), QString::fromUtf8(c.shown));
    }
}

TEST(HistoryColumns, HeadingsAndAlignmentByEdition)
{
    EXPECT_EQ(HistoryColumns::headings(10),
              (QStringList{"No", "送付日", "お名前", "住　所", "電話番号", "金額", "伝票番号",
                           "通信欄", "利用者ID"}));
    EXPECT_EQ(HistoryColumns::headings(50).value(5), QStringLiteral("希望お届け日"));
    // Edition 60's papers collect cash on delivery and carry a waybill number.
    EXPECT_EQ(HistoryColumns::headings(60).mid(5, 3),
              (QStringList{"代金引換額", "伝票番号", "品名"}));

    // Which of columns 6 and 7 are right aligned differs per edition. Column 3 is never right
    // aligned in any edition listed.
    const struct
    {
        int edition;
        bool column6;
        bool column7;
    } cases[] = {{10, true, true}, {20, false, false}, {30, true, false},
                 {40, true, true}, {50, false, false}, {60, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        EXPECT_EQ(HistoryColumns::rightAligned(6, c.edition), c.column6);
        EXPECT_EQ(HistoryColumns::rightAligned(7, c.edition), c.column7);
        EXPECT_FALSE(HistoryColumns::rightAligned(3, c.edition));
    }
}

} // namespace
