/*
 * Opens the SQLite file a location names, each call making a fresh connection.
 */
#include "store/StoreLocation.h"

#include "store/SQLiteDatabase.h"

#include <QFileInfo>

std::shared_ptr<Store> StoreLocation::open() const
{
    return std::make_shared<SQLiteDatabase>(mFile);
}

std::shared_ptr<Store> StoreLocation::openWith(const StoreLocation &other,
                                               const QString &alias) const
{
    // Attached after opening, so other's tables are read through alias on this same connection.
    auto database = std::make_shared<SQLiteDatabase>(mFile);
    database->attach(other.mFile, alias);
    return database;
}

bool StoreLocation::exists() const
{
    return QFileInfo::exists(mFile);
}
