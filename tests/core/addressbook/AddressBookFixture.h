/*
 * Gives address-book tests a temporary folder holding a freshly created address database and
 * members database, both built by the constructor from the schema helpers. Each helper opens its
 * own SQLiteDatabase on one of the two paths for just that call, so tests can open the same files
 * themselves between calls. add and fill write to the address table, while addMemberItem and
 * memberItemCount work on the memberitem table.
 */
#pragma once

#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>

// A fresh address file and members file in a temporary folder, with helpers
// that add destinations and their per-edition settings.
class AddressBookFixture
{
public:
    struct Destination
    {
        QString namae1, namae2, zipcode, area, city, location, building, tel;
    };

    // mDir is declared before addressDb and membersDb, so it is constructed first and its path is
    // ready here even though it sits in a later section.
    AddressBookFixture()
        : addressDb(mDir.path() + QStringLiteral("/addressXe2.db3"))
        , membersDb(mDir.path() + QStringLiteral("/membersXe2.db3"))
    {
        createAddressDb(addressDb);
        createMembersDb(membersDb);
    }

    QString folder() const { return mDir.path(); }

    int add(const Destination &d)
    {
        SQLiteDatabase db(addressDb);
        return insert(db, d);
    }

    // count generated destinations "顧客001様" ... in one transaction; none of
    // their columns contains "5557", "'", "%", "_" or "\".
    void fill(int count)
    {
        SQLiteDatabase db(addressDb);
        db.beginTransaction();
        for (int i = 1; i <= count; ++i) {
            // For i = 7 this writes name 顧客007, zipcode 1000049, location 丸の内7-1 and tel
            // 03-1007-0000.
            insert(db,
                   {QStringLiteral("顧客%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("様"),
                    QString::number(1000000 + i * 7), QStringLiteral("東京都"),
                    QStringLiteral("千代田区"), QStringLiteral("丸の内%1-1").arg(i), QString(),
                    QStringLiteral("03-%1-0000").arg(1000 + i)});
        }
        db.commit();
    }

    void addMemberItem(int destination, int edition, int sender)
    {
        SQLiteDatabase db(membersDb);
        db.execSQL(
            QStringLiteral("INSERT INTO memberitem(userid,kind,companyID) VALUES(?,?,?)"),
            {QString::number(destination), QString::number(edition), QString::number(sender)});
    }

    int memberItemCount()
    {
        SQLiteDatabase db(membersDb);
        return db.getTable(QStringLiteral("SELECT count(*) FROM memberitem"))
            .fieldAsString(0)
            .toInt();
    }

private:
    static int insert(SQLiteDatabase &db, const Destination &d)
    {
        db.execSQL(QStringLiteral("INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,"
                                  "building,tel) VALUES(?,?,?,?,?,?,?,?)"),
                   {d.namae1, d.namae2, d.zipcode, d.area, d.city, d.location, d.building, d.tel});
        // last_insert_rowid is per connection, so this reads the id SQLite gave the insert just
        // run on db.
        return db.getTable(QStringLiteral("SELECT last_insert_rowid()")).fieldAsString(0).toInt();
    }

    QTemporaryDir mDir;

public:
    const QString addressDb;
    const QString membersDb;
};
