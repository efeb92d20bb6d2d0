#pragma once

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The declared type of a result column exactly as its CREATE TABLE wrote it.
// SQLite reports the standard type names upper-cased ("integer" comes back as
// "INTEGER"), but a lower-case "integer" column must read as text, so for those
// names the original spelling is looked up in the table's creation text.
// It remembers the creation texts it has read until told to forget them.
class DeclaredTypes
{
public:
    explicit DeclaredTypes(sqlite3 *db)
        : mDb(db)
    {}

    // Null when the column has no declared type (an expression).
    QString of(sqlite3_stmt *statement, int column);
    // Forgets the creation texts read, after the schema may have changed.
    void forget() { mCreations.clear(); }

    // The type word written after the column in a CREATE TABLE text; empty when
    // the column is not found.
    static QString writtenType(const QString &creation, const QString &column);

private:
    QString creationText(const QString &database, const QString &table);

    sqlite3 *mDb;
    QHash<QString, QString> mCreations;
};
