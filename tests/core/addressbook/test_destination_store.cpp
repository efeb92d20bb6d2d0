/*
 * Checks DestinationStore, which saves a destination's address to the address database and its
 * per-edition settings to memberitem in the members database, and ItemReplacement, which rewrites
 * chosen settings columns for a list of destinations in one edition. memberitem rows are compared
 * as strings with each value followed by ";", ordered by userid and kind. Write failures are
 * forced with triggers that RAISE(ABORT), to check that a failed save or replacement leaves no
 * partial change.
 */
#include "core/addressbook/AddressBookFixture.h"

#include "addressbook/DestinationStore.h"
#include "addressbook/ItemReplacement.h"
#include "app/ScriptedDialogs.h"
#include "store/DbAccess.h"
#include "store/SQLiteException.h"

#include <gtest/gtest.h>

namespace {

class DestinationStoreTest : public ::testing::Test
{
protected:
    // Builds a new store for each call; the edition defaults to 40, which is the kind written to
    // its memberitem rows.
    DestinationStore store(int edition = 40) const
    {
        return DestinationStore(mBook.addressDb, mBook.membersDb, edition);
    }

    QStringList rows(const QString &path, const QString &sql, const QVariantList &values = {})
    {
        QStringList result;
        dbQuery(result, path, sql, values);
        return result;
    }
    QStringList memberRows(const QString &where = {})
    {
        return rows(mBook.membersDb,
                    QStringLiteral("SELECT userid,kind,companyID,uriage,itemname1,itemname2,"
                                   "itemname3,itemname4,itemname5,arrivedate,timeselect,daibiki,"
                                   "num,kg,charge,hoken,notes FROM memberitem ") +
                        where + QStringLiteral(" ORDER BY userid,kind"));
    }
    int addressCount()
    {
        // The count row comes back as, for example, "3;", so chopped(1) drops the trailing
        // separator before toInt.
        return rows(mBook.addressDb, QStringLiteral("SELECT count(*) FROM address"))
            .value(0)
            .chopped(1)
            .toInt();
    }
    // Adds the triggers refuse_INSERT and refuse_UPDATE, so that every insert or update on
    // memberitem aborts.
    void failMemberItemWrites()
    {
        SQLiteDatabase db(mBook.membersDb);
        for (const char *event : {"INSERT", "UPDATE"})
            db.execSQL(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON memberitem BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")
                           .arg(QLatin1String(event)));
    }

    AddressBookFixture mBook;
};

DestinationAddress sampleAddress(const QString &name)
{
    return {name,
            QStringLiteral("様"),
            QStringLiteral("1000005"),
            QStringLiteral("東京都"),
            QStringLiteral("千代田区"),
            QStringLiteral("丸の内1-1"),
            QStringLiteral("ビル3F"),
            QStringLiteral("03-1234-5678"),
            QStringLiteral("一行目\r\n二行目")};
}

DestinationSettings sampleSettings()
{
    DestinationSettings s;
    s.companyId = QStringLiteral("2");
    s.itemNames[0] = QStringLiteral("りんご");
    s.itemNames[4] = QStringLiteral("五番目");
    s.arriveDate = QStringLiteral("/12/24");
    s.timeSelect = QStringLiteral("午前中");
    s.daibiki = QStringLiteral("5000");
    s.num = QStringLiteral("2");
    s.kg = QStringLiteral("3");
    s.hoken = QStringLiteral("10000");
    return s;
}

TEST_F(DestinationStoreTest, NewDestinationsTakeTheIdsOfTheirOwnInserts)
{
    mBook.fill(3);
    SQLiteDatabase(mBook.addressDb).execSQL(QStringLiteral("DELETE FROM address WHERE ID=3"));

    const int first = store().save(-1, sampleAddress(QStringLiteral("一郎")), sampleSettings());
    const int second = store().save(-1, sampleAddress(QStringLiteral("二郎")), sampleSettings());
    EXPECT_EQ(first, 4); // never reused: 3 was deleted
    EXPECT_EQ(second, 5);
    EXPECT_EQ(store().loadAddress(first)->namae1, QStringLiteral("一郎"));
    EXPECT_EQ(store().loadAddress(second)->namae1, QStringLiteral("二郎"));
    // The address remarks land in memberitem's notes column, the last value; uriage and charge
    // stay empty.
    EXPECT_EQ(
        memberRows(),
        (QStringList{"4;40;2;;りんご;;;;五番目;/12/24;午前中;5000;2;3;;10000;一行目\r\n二行目;",
                     "5;40;2;;りんご;;;;五番目;/12/24;午前中;5000;2;3;;10000;一行目\r\n二行目;"}));
}

TEST_F(DestinationStoreTest, ValuesAreStoredAsTypedAndOnlyTheRemarksKeepLineBreaks)
{
    // Fields run namae1, namae2, zipcode, area, city, location, building, tel, notes; quotes and
    // semicolons survive, and line breaks are dropped everywhere except in notes.
    DestinationAddress typed{"O'Hara;\r\n商店", "a'b;c",     "100;0005",
                             "東京都",          "千代田'区", "丸の内;1",
                             "ビル\n3F",        "03-'1-2",   "備考';\r\n2行目"};
    DestinationSettings settings;
    settings.companyId = QStringLiteral("1");
    settings.itemNames[1] = QStringLiteral("品名';\r\nB");
    const int id = store(30).save(-1, typed, settings);

    const DestinationAddress stored = *store(30).loadAddress(id);
    EXPECT_EQ(stored.namae1, QStringLiteral("O'Hara;商店"));
    EXPECT_EQ(stored.namae2, QStringLiteral("a'b;c"));
    EXPECT_EQ(stored.city, QStringLiteral("千代田'区"));
    EXPECT_EQ(stored.building, QStringLiteral("ビル3F"));
    EXPECT_EQ(stored.tel, QStringLiteral("03-'1-2"));
    EXPECT_EQ(stored.notes, QStringLiteral("備考';\r\n2行目"));
    EXPECT_EQ(store(30).loadSettings(id)->itemNames[1], QStringLiteral("品名';B"));
    EXPECT_FALSE(store(20).loadSettings(id).has_value()); // settings are per edition
}

TEST_F(DestinationStoreTest, SavingAgainUpdatesBothRowsAndKeepsTheCharge)
{
    const int id = store().save(-1, sampleAddress(QStringLiteral("一郎")), sampleSettings());
    // The charge is written directly, outside the store, so that the later resave can be checked
    // to leave it untouched.
    SQLiteDatabase(mBook.membersDb).execSQL(QStringLiteral("UPDATE memberitem SET charge='800'"));
    DestinationAddress changed = sampleAddress(QStringLiteral("一郎改"));
    DestinationSettings settings;
    settings.itemNames[3] = QStringLiteral("四");
    EXPECT_EQ(store().save(id, changed, settings), id);

    EXPECT_EQ(*store().loadAddress(id), changed);
    // The loaded settings equal the new ones, so values left blank now replace the earlier
    // company, items and dates.
    EXPECT_EQ(*store().loadSettings(id), settings);
    EXPECT_EQ(memberRows().size(), 1);
    // The charge is not among the settings, so the 800 survives the update.
    EXPECT_TRUE(memberRows().value(0).contains(QStringLiteral(";800;")));
    EXPECT_EQ(addressCount(), 1);
}

TEST_F(DestinationStoreTest, AFailedSettingsWriteLeavesNoAddressRowBehind)
{
    const int kept = store().save(-1, sampleAddress(QStringLiteral("一郎")), sampleSettings());
    failMemberItemWrites();

    // The new address insert is undone together with the failed settings insert, so the address
    // count stays 1.
    EXPECT_THROW(store().save(-1, sampleAddress(QStringLiteral("二郎")), sampleSettings()),
                 SQLiteException);
    EXPECT_EQ(addressCount(), 1);
    EXPECT_THROW(store().save(kept, sampleAddress(QStringLiteral("一郎改")), sampleSettings()),
                 SQLiteException);
    // An update of an existing destination is undone as well, so its name stays 一郎.
    EXPECT_EQ(store().loadAddress(kept)->namae1, QStringLiteral("一郎"));
    // The next new destination still gets the next number.
    SQLiteDatabase(mBook.membersDb).execSQL(QStringLiteral("DROP TRIGGER refuse_INSERT"));
    // The next new id is kept + 1, which is 2.
    EXPECT_EQ(store().save(-1, sampleAddress(QStringLiteral("三郎")), sampleSettings()), kept + 1);
}

TEST_F(DestinationStoreTest, DeletingKeepsTheSettingsRows)
{
    ScriptedDialogs dialogs;
    const int id = store().save(-1, sampleAddress(QStringLiteral("一郎")), sampleSettings());
    EXPECT_TRUE(store().remove(dialogs, id));
    EXPECT_FALSE(store().loadAddress(id).has_value());
    EXPECT_EQ(mBook.memberItemCount(), 1);
}

// Item replacement over ticked destinations.

class ItemReplacementTest : public DestinationStoreTest
{
protected:
    void SetUp() override
    {
        // Ids 1 to 3 exist in the address table; only destination 1 gets memberitem rows, in
        // editions 40 and 20.
        mBook.fill(3);
        // Destination 1 has settings in edition 40 and in edition 20.
        store(40).save(1, *store().loadAddress(1), sampleSettings());
        store(20).save(1, *store().loadAddress(1), sampleSettings());
    }
};

TEST_F(ItemReplacementTest, NothingTickedStillSetsTheSenderAndAddsMissingRows)
{
    // Sender 4 goes into companyID for both ticked destinations: destination 1 keeps its other
    // values, and destination 3 gets a new row with every other column empty.
    ItemReplacement().apply(mBook.membersDb, 40, {1, 3}, QStringLiteral("4"));
    EXPECT_EQ(memberRows(QStringLiteral("WHERE kind=40")),
              (QStringList{"1;40;4;;りんご;;;;五番目;/12/24;午前中;5000;2;3;;10000;;",
                           "3;40;4;;;;;;;;;;;;;;;"}));
    // Other editions' rows and unticked destinations are untouched.
    EXPECT_EQ(memberRows(QStringLiteral("WHERE kind=20")).value(0).section(u';', 2, 2),
              QStringLiteral("2"));
    EXPECT_EQ(memberRows(QStringLiteral("WHERE userid=2")), QStringList());
}

TEST_F(ItemReplacementTest, OnlyTheTickedGroupsAreReplaced)
{
    struct Case
    {
        int edition;
        ItemReplacement change;
        QString existing; // destination 1's row afterwards
        QString added;    // destination 2's new row
    };
    ItemReplacement items;
    // The four names replace itemname1 to itemname4 and lose their line breaks; the empty fourth
    // clears itemname4, and itemname5 (五番目) is left alone.
    items.itemNames = std::array<QString, 4>{"A'", "B;", "C\r\nD", ""};
    ItemReplacement amountDateTime;
    amountDateTime.amount = QStringLiteral("1200");
    amountDateTime.arriveDate = QStringLiteral("/1/2");
    amountDateTime.timeSelect = QStringLiteral("18時～20時");
    // In edition 40 the amount goes to daibiki, in edition 10 it goes to uriage; destination 1 has
    // no edition-10 row, so that case leaves existing empty.
    const Case cases[] = {
        {40, items, "1;40;3;;A';B;;CD;;五番目;/12/24;午前中;5000;2;3;;10000;;",
         "2;40;3;;A';B;;CD;;;;;;;;;;;"},
        {40, amountDateTime, "1;40;3;;りんご;;;;五番目;/1/2;18時～20時;1200;2;3;;10000;;",
         "2;40;3;;;;;;;/1/2;18時～20時;1200;;;;;;"},
        {10, amountDateTime, "", "2;10;3;1200;;;;;;/1/2;18時～20時;;;;;;;"},
    };
    for (const Case &c : cases) {
        // Each case starts from destination 1's original edition-40 settings and no row for
        // destination 2.
        store(40).save(1, *store().loadAddress(1), sampleSettings());
        SQLiteDatabase(mBook.membersDb)
            .execSQL(QStringLiteral("DELETE FROM memberitem WHERE userid=2"));
        c.change.apply(mBook.membersDb, c.edition, {1, 2}, QStringLiteral("3"));
        const QString where = QStringLiteral("WHERE kind=%1 AND userid=").arg(c.edition);
        if (!c.existing.isEmpty())
            EXPECT_EQ(memberRows(where + u'1').value(0), c.existing) << c.edition;
        EXPECT_EQ(memberRows(where + u'2').value(0), c.added) << c.edition;
    }
}

TEST_F(ItemReplacementTest, AFailureChangesNoDestination)
{
    // Only the new row for destination 3 is refused; the unchanged table shows the changes for 1
    // and 2 were not kept either.
    SQLiteDatabase(mBook.membersDb)
        .execSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON memberitem "
                                "WHEN NEW.userid=3 BEGIN SELECT RAISE(ABORT, 'x'); END"));
    const QStringList before = memberRows();
    ItemReplacement change;
    change.amount = QStringLiteral("1");
    EXPECT_THROW(change.apply(mBook.membersDb, 40, {1, 2, 3}, QStringLiteral("4")),
                 SQLiteException);
    EXPECT_EQ(memberRows(), before);
}

} // namespace
