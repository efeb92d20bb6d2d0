#pragma once

#include "store/SQLiteDatabase.h"
#include "store/ZipCodes.h"

#include <QList>
#include <QString>
#include <QStringList>

// A small postal-code file: code, prefecture, city and town area per row, in this order.
inline void writeZipTable(const QString &path, const QList<QStringList> &rows)
{
    SQLiteDatabase database(path);
    database.execSQL(zipTableCreation());
    for (const QStringList &row : rows) {
        database.execSQL(
            QStringLiteral("INSERT INTO zipcode(ZIP_CODE,AREA,CITY,LOCATION) VALUES(?,?,?,?)"),
            {row[0], row[1], row[2], row[3]});
    }
}

// Rows chosen for the search and lookup cases: a code with two town areas,
// an apostrophe, "%", "_", a backslash, and "千代田" in city and town area.
inline const QList<QStringList> &sampleZipRows()
{
    static const QList<QStringList> rows = {
        {"1000005", "東京都", "千代田区", "丸の内"},
        {"1000001", "東京都", "千代田区", "千代田"},
        {"0600000", "北海道", "札幌市中央区", ""},
        {"1900100", "東京都", "あきる野市", ""},
        {"1900100", "東京都", "西多摩郡日の出町", ""},
        {"3210000", "栃木県", "宇都宮市", "千代田町"},
        {"9012345", "沖縄県", "那覇市", "O'Hara通り"},
        {"9990001", "見本県", "見本市", "五割%引町"},
        {"9990002", "見本県", "見本市", "a_b"},
        {"9990003", "見本県", "見本市", "axb"},
        {"9990004", "見本県", "見本市", "c\\d"},
    };
    return rows;
}
