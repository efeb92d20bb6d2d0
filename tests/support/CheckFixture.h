#pragma once

#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QFile>
#include <QString>

// The address book that the check before a print is tested on
// (fixtures/check/address-book.sql): destinations of edition 30 with planted
// faults and near misses, their sender and two history rows. Creates the files.
inline void loadCheckFixture(const QString &addressDb, const QString &membersDb)
{
    createAddressDb(addressDb);
    createMembersDb(membersDb);
    QFile sql(QStringLiteral(ORVANEL_FIXTURES "/check/address-book.sql"));
    if (!sql.open(QIODevice::ReadOnly))
        throw std::runtime_error("fixtures/check/address-book.sql cannot be read");
    SQLiteDatabase address(addressDb);
    SQLiteDatabase members(membersDb);
    address.beginTransaction();
    members.beginTransaction();
    for (const QString &line : QString::fromUtf8(sql.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("INSERT INTO address")) ||
            line.startsWith(QStringLiteral("INSERT OR REPLACE INTO company")))
            address.execSQL(line);
        else if (line.startsWith(QStringLiteral("INSERT INTO")))
            members.execSQL(line);
    }
    address.commit();
    members.commit();
}
