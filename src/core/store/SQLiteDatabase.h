#pragma once

#include "store/SQLiteTable.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One connection to an SQLite file. Statements take their values as bound
// parameters ("?" in the text, one QVariant each): a QString binds as text, a
// null QVariant as NULL, integers, doubles and byte arrays as themselves.
// Every failure raises SQLiteException. A file that another connection has
// locked is waited for a few seconds before the statement fails.
class DeclaredTypes;

class SQLiteDatabase
{
public:
    // Opens the file, creating it when it does not exist.
    explicit SQLiteDatabase(const QString &fileName);
    // Rolls back a transaction still open, then closes.
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase &) = delete;
    SQLiteDatabase &operator=(const SQLiteDatabase &) = delete;

    // Runs one statement that returns no rows; a statement that yields a row fails.
    void execSQL(const QString &sql, const QVariantList &values = {});
    // Runs one query and fetches all its rows.
    SQLiteTable getTable(const QString &sql, const QVariantList &values = {});

    // The rowid of the last row this connection inserted.
    qint64 lastInsertRowId() const;
    // A number that changes whenever the main file changes, through this
    // connection or any other, as seen by this connection's last read: equal
    // numbers before and after a read mean nothing read before has changed.
    unsigned dataVersion() const;

    void beginTransaction();
    // Takes the write lock of every file of the connection at once, waiting for
    // it as any statement does, so a transaction that reads before it writes
    // never meets a lock it could only fail on.
    void beginWriteTransaction();
    void commit();
    void rollback();

    // For SQLiteStatement, which keeps one statement prepared across many rows.
    sqlite3 *handle() const { return mDb; }

private:
    class Borrowed;

    // A statement of this connection ready to step with the values bound, to
    // be reset after the run. The statements of the texts run so far stay
    // prepared while the connection lives, since preparing costs more than
    // running a query of one row.
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &values);
    [[noreturn]] void raise(const QString &base, const QString &sql) const;

    sqlite3 *mDb = nullptr;
    bool mInTrans = false;
    QHash<QString, sqlite3_stmt *> mStatements;
    std::unique_ptr<DeclaredTypes> mDeclaredTypes;
};
