/*
 * Looks up the places of postal codes in the postal-code database, opened once if the file exists.
 * Each code's result, including an empty one, is cached, so each code is queried at most once per
 * object.
 */
#include "check/PostalAreas.h"

#include "store/SQLiteDatabase.h"

#include <QFileInfo>

PostalAreas::PostalAreas(const QString &zipDbPath)
{
    // Without the file, mDb stays null: available() is false and every code gets an empty list.
    if (!QFileInfo::exists(zipDbPath))
        return;
    mDb = std::make_unique<SQLiteDatabase>(zipDbPath);
    // One read for the whole check rather than a lock taken and given back per code.
    mDb->beginTransaction();
}

PostalAreas::~PostalAreas() = default;

const QList<PostalAreas::Place> &PostalAreas::placesOf(const QString &code)
{
    // Codes the table lacks are cached too, so they are not queried again.
    const auto known = mKnown.constFind(code);
    if (known != mKnown.constEnd())
        return *known;
    QList<Place> places;
    if (mDb) {
        for (SQLiteTable rows = mDb->getTable(
                 QStringLiteral("SELECT DISTINCT AREA,CITY FROM zipcode WHERE ZIP_CODE=?"), {code});
             !rows.eof(); rows.next())
            places.append({rows.fieldAsString(0), rows.fieldAsString(1)});
    }
    // The reference points into mKnown; a later insert may rehash the table, so callers should use
    // it before the next call.
    return *mKnown.insert(code, places);
}
