/*
 * Wraps one prepared SQLite statement. The constructor prepares the text once on the given
 * database's connection, bindText and step run it, reset readies it again, and the destructor
 * finalizes it. Each failure is raised as a SQLiteException composed from the connection's last
 * error and the statement's SQL.
 */
#include "store/SQLiteStatement.h"

#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <sqlite3.h>

SQLiteStatement::SQLiteStatement(SQLiteDatabase &database, const QString &sql)
    : mDb(database.handle())
    , mSql(sql)
{
    // The length is in bytes, twice the number of UTF-16 units. Text holding no statement, such as
    // only a comment, prepares with SQLITE_OK and a null statement.
    const int result = sqlite3_prepare16_v2(mDb, sql.utf16(), int(sql.size() * sizeof(char16_t)),
                                            &mStatement, nullptr);
    if (result != SQLITE_OK || !mStatement) {
        // Finalizing a null statement does nothing, so this call covers both failure shapes.
        sqlite3_finalize(mStatement);
        // As for single statements: a lock met while reading the schema, or a
        // text without a statement, is "Could not prepare".
        const bool notPrepared = result == SQLITE_OK || result == SQLITE_BUSY;
        throw SQLiteException::composed(notPrepared
                                            ? QStringLiteral("Could not prepare SQL statement")
                                            : QStringLiteral("Error executing SQL"),
                                        mDb, sql);
    }
}

SQLiteStatement::~SQLiteStatement()
{
    sqlite3_finalize(mStatement);
}

void SQLiteStatement::bindText(int parameter, QStringView text)
{
    // An empty view may have a null pointer, which SQLite would bind as NULL; pointing at an empty
    // literal binds '' instead. SQLITE_STATIC means SQLite keeps the pointer without copying the
    // text.
    const void *data = text.isEmpty() ? static_cast<const void *>(u"") : text.utf16();
    if (sqlite3_bind_text16(mStatement, parameter, data, int(text.size() * sizeof(char16_t)),
                            SQLITE_STATIC) != SQLITE_OK)
        throw SQLiteException::composed(QStringLiteral("Could not bind SQL parameters"), mDb, mSql);
}

bool SQLiteStatement::step()
{
    const int result = sqlite3_step(mStatement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // The message is composed before reset, which could otherwise replace the connection's error;
    // the reset then leaves the statement runnable again.
    const SQLiteException error =
        SQLiteException::composed(QStringLiteral("Error executing SQL statement"), mDb, mSql);
    sqlite3_reset(mStatement);
    throw error;
}

void SQLiteStatement::reset()
{
    sqlite3_reset(mStatement);
}

int SQLiteStatement::columnCount() const
{
    return sqlite3_column_count(mStatement);
}

QStringView SQLiteStatement::columnText(int column) const
{
    // Asking for the text before its byte count makes the count that of the UTF-16 form, and
    // dividing by two gives units. NULL comes back as a null pointer and reads as an empty view.
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(mStatement, column));
    if (!text)
        return {};
    return QStringView(text,
                       sqlite3_column_bytes16(mStatement, column) / qsizetype(sizeof(char16_t)));
}

qint64 SQLiteStatement::insertedId() const
{
    // This is the connection's last insert, not only this statement's.
    return sqlite3_last_insert_rowid(mDb);
}
