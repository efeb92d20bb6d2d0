#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The declared type of a result column exactly as its CREATE TABLE wrote it.
// SQLite reports the standard type names upper-cased ("integer" comes back as
// "INTEGER"), but a lower-case "integer" column must read as text, so for those
// names the original spelling is looked up in the table's creation text.
// It remembers the creation texts it has read, and the answer for each column of
// each statement, until told to forget them.
class DeclaredTypes
{
public:
    explicit DeclaredTypes(sqlite3 *db)
        : mDb(db)
    {}

    // Null when the column has no declared type (an expression).
    QString of(sqlite3_stmt *statement, int column);
    // Forgets the creation texts read, after the schema may have changed.
    void forget()
    {
        mCreations.clear();
        mAnswers.clear();
    }

    // The type word written after the column in a CREATE TABLE text; empty when
    // the column is not found.
    static QString writtenType(const QString &creation, const QString &column);

private:
    // What a column of a statement came from and the type found for it. A
    // statement freed and another made at its address is told apart by the names.
    struct Answer
    {
        QByteArray reported;
        QByteArray database;
        QByteArray table;
        QByteArray origin;
        QString type;
        bool matches(const char *reported, const char *database, const char *table,
                     const char *origin) const;
    };

    QString lookUp(const char *reported, const char *database, const char *table,
                   const char *origin);
    QString creationText(const QString &database, const QString &table);

    sqlite3 *mDb;
    QHash<QString, QString> mCreations;
    QHash<std::pair<sqlite3_stmt *, int>, Answer> mAnswers;
};
