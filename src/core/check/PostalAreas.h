#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class SQLiteDatabase;

// The prefecture and city of each postal code, from the shipped postal-code
// table: one connection and one read transaction for a whole check (the table
// cannot be replaced while it lives), and each code looked up once.
// Database errors raise SQLiteException.
class PostalAreas
{
public:
    struct Place
    {
        QString prefecture;
        QString city;
        bool operator==(const Place &) const = default;
    };

    // A file that does not exist is not created: the check then has no table.
    explicit PostalAreas(const QString &zipDbPath);
    ~PostalAreas();

    bool available() const { return mDb != nullptr; }
    // The places of a seven-digit code, each once; empty for a code the table lacks.
    const QList<Place> &placesOf(const QString &code);

private:
    std::unique_ptr<SQLiteDatabase> mDb;
    QHash<QString, QList<Place>> mKnown;
};
