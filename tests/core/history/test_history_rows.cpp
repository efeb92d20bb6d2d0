/*
 * Tests reading, reprinting, changing and removing single sender rows through HistoryEntry,
 * HistoryReprint and HistoryChange, on a members file made by HistoryDesk. lastId gives the ID of
 * the row just added, because every read, change and removal goes by ID. Rows carry different
 * uriage and daibiki values, so the amount that comes back shows which column an edition uses.
 */
#include "HistoryDesk.h"

#include "history/HistoryChange.h"
#include "history/HistoryEntry.h"
#include "history/HistoryReprint.h"
#include "waybill/SingleDataLine.h"

#include <gtest/gtest.h>

namespace {

namespace L = SingleDataLine;

int lastId(const HistoryDesk &desk)
{
    // Opens a separate connection; max(ID) is the newest row in a table that starts empty for each
    // desk.
    SQLiteTable table = SQLiteDatabase(desk.session.folders().membersDbPath())
                            .getTable(QStringLiteral("SELECT max(ID) FROM sender"));
    return table.fieldAsString(0).toInt();
}

// The amount a label was recorded with comes back where the edition prints it.
TEST(HistoryRows, ReprintPutsTheRowsAmountWhereTheEditionPrintsIt)
{
    // Edition 10 reprints uriage on the Uriage line; 30 and 60 put daibiki on the Daibiki line; 40
    // puts uriage on the Daibiki line.
    const struct
    {
        int edition;
        int line;
        const char *amount;
    } cases[] = {{10, L::Uriage, "1200"},
                 {30, L::Daibiki, "5000"},
                 {40, L::Daibiki, "1200"},
                 {60, L::Daibiki, "5000"}};
    for (const auto &c : cases) {
        HistoryDesk desk(c.edition);
        // add() fills address3 and itemname2 with fixed text, which the reprint must carry onto
        // Address3 and the line after ItemName1.
        desk.add({c.edition, "2024-05-01", "井上", "京都府", "075--1111", "2024/3/15", "B-1",
                  "りんご", "7", "1200", "5000", "6008001"});
        const std::optional<HistoryEntry> entry =
            HistoryEntry::read(desk.session.folders().membersDbPath(), lastId(desk));
        ASSERT_TRUE(entry) << c.edition;
        // The waybill always comes back with all LineCount lines.
        const QStringList lines = HistoryReprint::waybill(*entry, c.edition);
        ASSERT_EQ(lines.size(), L::LineCount);
        EXPECT_EQ(lines[c.line], QString::fromUtf8(c.amount)) << c.edition;
        EXPECT_EQ(lines[L::DestinationId], QStringLiteral("7"));
        EXPECT_EQ(lines[L::Name], QStringLiteral("井上"));
        EXPECT_EQ(lines[L::Zip], QStringLiteral("6008001"));
        EXPECT_EQ(lines[L::Address3], QStringLiteral("三号"));
        EXPECT_EQ(lines[L::Tel], QStringLiteral("075--1111"));
        EXPECT_EQ(lines[L::ItemName1 + 1], QStringLiteral("箱"));
        EXPECT_EQ(lines[L::ArriveDate], QStringLiteral("2024/3/15"));
    }
    HistoryDesk desk(40);
    // A fresh file has no row with ID 1, so read returns nothing.
    EXPECT_FALSE(HistoryEntry::read(desk.session.folders().membersDbPath(), 1));
}

TEST(HistoryRows, AChangeKeepsTheAmountInTheEditionsColumnAndTheRestOfTheRow)
{
    HistoryDesk desk(30);
    desk.add({30, "2024-05-01", "井上", "京都府", "", "", "", "", "7", "1200", "5000"});
    const int id = lastId(desk);
    HistoryChange change;
    // Only the members set here are written. The amount goes to edition 30's column, so uriage
    // 1200 and the untouched columns keep their values.
    change.number = QStringLiteral("1234-5678");
    change.namae1 = QStringLiteral("O'Hara");
    change.amount = QStringLiteral("6000");
    change.arriveDate = QStringLiteral("/4/1");
    change.write(desk.session.folders().membersDbPath(), id, 30);

    const std::optional<HistoryEntry> entry =
        HistoryEntry::read(desk.session.folders().membersDbPath(), id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value(QStringLiteral("namae1")), QStringLiteral("O'Hara"));
    EXPECT_EQ(entry->value(QStringLiteral("NUMBER")), QStringLiteral("1234-5678"));
    EXPECT_EQ(entry->amount(30), QStringLiteral("6000"));
    EXPECT_EQ(entry->value(QStringLiteral("uriage")), QStringLiteral("1200"));
    EXPECT_EQ(entry->value(QStringLiteral("senderdate")), QStringLiteral("2024-05-01"));
    EXPECT_EQ(entry->value(QStringLiteral("userid")), QStringLiteral("7"));

    // Once the row is removed, a read of the same ID returns nothing.
    HistoryEntry::remove(desk.session.folders().membersDbPath(), id);
    EXPECT_FALSE(HistoryEntry::read(desk.session.folders().membersDbPath(), id));
}

} // namespace
