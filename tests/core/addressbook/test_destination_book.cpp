/*
 * Checks DestinationBook's reading, filtering and deleting against a fixture pre-filled with 300
 * generated destinations, and DestinationOrder's column-click state and sorting. Each test gets a
 * fresh fixture and a book opened on its two database paths; reads go through the read helper, and
 * results are compared as id lists built by idsOf.
 */
#include "core/addressbook/AddressBookFixture.h"

#include "addressbook/DestinationBook.h"
#include "addressbook/DestinationOrder.h"
#include "app/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

namespace {

constexpr int Generated = 300;

QList<int> idsOf(const QList<DestinationRow> &rows)
{
    QList<int> ids;
    for (const DestinationRow &row : rows)
        ids.append(row.id);
    return ids;
}

class DestinationBookTest : public ::testing::Test
{
protected:
    DestinationBookTest() { fixture.fill(Generated); }

    QList<DestinationRow> read(const DestinationFilter &filter, const QList<int> &checked = {})
    {
        return book.customerRead(filter, checked);
    }

    AddressBookFixture fixture;
    // Initialized after fixture, whose constructor has already created both files; the 300 rows
    // are added later, in the test constructor's body.
    DestinationBook book{fixture.addressDb, fixture.membersDb};
};

TEST_F(DestinationBookTest, ListsEveryDestinationWithItsColumnsInStoredOrder)
{
    const int extra = fixture.add({"O'Hara;", "商店", "5557000", "大阪府", "大阪市北区", "梅田1-1",
                                   "梅田ビル3F", "06-1234-5678"});
    const QList<DestinationRow> rows = read({});

    ASSERT_EQ(rows.size(), Generated + 1);
    QList<int> expected;
    for (int id = 1; id <= Generated + 1; ++id)
        expected.append(id);
    // Rows come back in stored id order, with the added destination last as id 301.
    EXPECT_THAT(idsOf(rows), ElementsAreArray(expected));
    const DestinationRow &last = rows.last();
    EXPECT_EQ(last.id, extra);
    // A ";" in a name does not shift the columns.
    EXPECT_EQ(last.name(), QStringLiteral("O'Hara;商店"));
    EXPECT_EQ(last.zipcode, QStringLiteral("5557000"));
    EXPECT_EQ(last.address(), QStringLiteral("大阪府大阪市北区梅田1-1梅田ビル3F"));
    EXPECT_EQ(last.tel, QStringLiteral("06-1234-5678"));
}

TEST_F(DestinationBookTest, SearchMatchesTheTextAsTypedInAnyOfTheEightColumns)
{
    const int ohara = fixture.add({"O'Hara", "", "", "", "", "", "", ""});
    const int marunouchi = fixture.add({"", "", "", "", "", "丸の内'", "", ""});
    const int juice = fixture.add({"100%果汁", "", "", "", "", "", "", ""});
    const int underscore = fixture.add({"a_b", "", "", "", "", "", "", ""});
    const int backslash = fixture.add({"", "", "", "", "", "", "C:\\x", ""});
    const int byZip = fixture.add({"", "", "5557000", "", "", "", "", ""});
    const int byTel = fixture.add({"", "", "", "", "", "", "", "011-5557-000"});
    const int byBuilding = fixture.add({"", "", "", "", "", "", "ビル5557", ""});
    const int byName2 = fixture.add({"", "ゆうき", "", "", "", "", "", ""});

    const struct
    {
        QString text;
        QList<int> expected;
    } cases[] = {
        {"O'Hara", {ohara}},
        {"内'", {marunouchi}},
        {"'", {ohara, marunouchi}},
        {"%", {juice}},
        {"_", {underscore}},
        {"\\", {backslash}},
        {"5557", {byZip, byTel, byBuilding}},
        {"うき", {byName2}},
        {"顧客01", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"存在しない", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        DestinationFilter filter;
        filter.searchText = c.text;
        EXPECT_THAT(idsOf(read(filter)), UnorderedElementsAreArray(c.expected));
    }
}

TEST_F(DestinationBookTest, CheckedOnlyIgnoresTheSearchTextAndKeepsStoredOrder)
{
    DestinationFilter filter;
    filter.checkedOnly = true;
    filter.searchText = QStringLiteral("顧客001");

    EXPECT_TRUE(read(filter, {}).isEmpty());
    // Only the checked ids come back, in stored order 7, 42, 250 whatever order they were passed
    // in, although 顧客001 alone would have matched id 1.
    EXPECT_THAT(idsOf(read(filter, {250, 7, 42})), ElementsAre(7, 42, 250));
}

TEST_F(DestinationBookTest, SenderFilterKeepsDestinationsNamingTheSenderInAnyEdition)
{
    // Sender 2 is named by destination 3 (edition 20), 7 (editions 10 and 20, listed once) and 12
    // (edition 30); destination 9 names sender 3.
    fixture.addMemberItem(3, 20, 2);
    fixture.addMemberItem(7, 10, 2);
    fixture.addMemberItem(7, 20, 2);
    fixture.addMemberItem(9, 20, 3);
    fixture.addMemberItem(12, 30, 2);

    DestinationFilter filter;
    filter.senderId = 2;
    EXPECT_THAT(idsOf(read(filter)), ElementsAre(3, 7, 12));

    filter.searchText = QStringLiteral("顧客00");
    // 顧客00 matches only ids 1 to 9, so of the sender's destinations 3 and 7 remain.
    EXPECT_THAT(idsOf(read(filter)), ElementsAre(3, 7));

    filter.checkedOnly = true;
    // Checked-only drops the search text but still applies the sender: of 12, 9 and 7 only 7 and
    // 12 name sender 2.
    EXPECT_THAT(idsOf(read(filter, {12, 9, 7})), ElementsAre(7, 12));

    filter = {};
    filter.senderId = 4;
    // No memberitem row names sender 4, so nothing is listed.
    EXPECT_TRUE(read(filter).isEmpty());
}

TEST_F(DestinationBookTest, DeleteRemovesOnlyTheAddressRows)
{
    fixture.addMemberItem(3, 20, 1);
    fixture.addMemberItem(5, 20, 1);
    ScriptedDialogs dialogs;

    // The returned ids are the ones deleted, in the order they were given.
    EXPECT_THAT(book.deleteDestinations(dialogs, {5, 3}), ElementsAre(5, 3));

    const QList<int> left = idsOf(read({}));
    EXPECT_EQ(left.size(), Generated - 2);
    EXPECT_FALSE(left.contains(3));
    EXPECT_FALSE(left.contains(5));
    EXPECT_EQ(fixture.memberItemCount(), 2);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DestinationBookTest, AFailedDeleteShowsErrorAndTheOthersGoOn)
{
    {
        // The braces close this connection before the book runs its deletes.
        SQLiteDatabase db(fixture.addressDb);
        // The trigger aborts only the delete of ID 5, so 3 and 7 still go.
        db.execSQL(QStringLiteral("CREATE TRIGGER keep5 BEFORE DELETE ON address WHEN old.ID=5 "
                                  "BEGIN SELECT RAISE(ABORT,'kept'); END"));
    }
    ScriptedDialogs dialogs;

    EXPECT_THAT(book.deleteDestinations(dialogs, {3, 5, 7}), ElementsAre(3, 7));

    // The single failure shows exactly one dialog, with the text ERROR.
    EXPECT_EQ(dialogs.shownTexts(), QStringList({"ERROR"}));
    const QList<int> left = idsOf(read({}));
    EXPECT_EQ(left.size(), Generated - 2);
    EXPECT_TRUE(left.contains(5));
}

TEST(DestinationOrderTest, SameColumnTwiceReversesAnotherColumnSortsAscending)
{
    DestinationOrder order;
    // 0 means unsorted; clicking column c gives state c + 1 (ascending), and clicking it again
    // negates the state (descending).
    EXPECT_EQ(order.state(), 0);
    const struct
    {
        int column;
        int state;
    } clicks[] = {{0, 1}, {0, -1}, {0, 1}, {2, 3}, {3, 4}, {3, -4}, {1, 2}};
    for (const auto &click : clicks) {
        order.clickColumn(click.column);
        EXPECT_EQ(order.state(), click.state) << "column " << click.column;
    }
}

TEST(DestinationOrderTest, SortsByTheClickedColumnBothWaysKeepingTiesInOrder)
{
    const QList<DestinationRow> rows = {
        {1, "b", "", "300", "", "", "", "", "03"},  {2, "a", "z", "100", "", "", "", "", "01"},
        {3, "a", "a", "200", "", "", "", "", "02"}, {4, "c", "", "100", "", "", "", "", "03"},
        {5, "d", "", "200", "", "", "", "", "01"},
    };
    const auto sorted = [&rows](std::initializer_list<int> columnClicks) {
        DestinationOrder order;
        for (int column : columnClicks)
            order.clickColumn(column);
        // Each expectation sorts a fresh copy with a fresh order, so clicks never carry over
        // between them.
        QList<DestinationRow> copy = rows;
        order.sort(copy);
        return idsOf(copy);
    };

    EXPECT_THAT(sorted({}), ElementsAre(1, 2, 3, 4, 5));
    // Column 1 is the zipcode: 100 (ids 2, 4), 200 (3, 5), 300 (1), with equal zipcodes kept in
    // input order.
    EXPECT_THAT(sorted({1}), ElementsAre(2, 4, 3, 5, 1));
    // Descending reverses the keys but not the ties: 3 still precedes 5 and 2 precedes 4.
    EXPECT_THAT(sorted({1, 1}), ElementsAre(1, 3, 5, 2, 4));
    // Column 3 is the phone number: 01 (ids 2, 5), 02 (3), 03 (1, 4).
    EXPECT_THAT(sorted({3}), ElementsAre(2, 5, 3, 1, 4));
    EXPECT_THAT(sorted({3, 3}), ElementsAre(1, 4, 3, 2, 5));
    // The name is both name lines joined: "aa" before "az" before "b".
    EXPECT_THAT(sorted({0}), ElementsAre(3, 2, 1, 4, 5));
    EXPECT_THAT(sorted({0, 0}), ElementsAre(5, 4, 1, 2, 3));
}

} // namespace
