#pragma once

#include "store/SQLiteTable.h"
#include "store/Store.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class DeclaredTypes;

// One connection to an SQLite file, the store engine of a single PC. Every
// failure raises SQLiteException. A file that another connection has locked
// is waited for a few seconds before the statement fails. A column's values
// read back as its declared type says, spelled as in the CREATE TABLE text:
// "INTEGER" columns as numbers, lower-case "integer" ones as text.
class SQLiteDatabase : public Store
{
public:
    // Opens the file, creating it when it does not exist.
    explicit SQLiteDatabase(const QString &fileName);
    // Rolls back a transaction still open, then closes.
    ~SQLiteDatabase() override;
    SQLiteDatabase(const SQLiteDatabase &) = delete;
    SQLiteDatabase &operator=(const SQLiteDatabase &) = delete;

    // A statement that yields a row fails.
    void execSQL(const QString &sql, const QVariantList &values = {}) override;
    StoreTable getTable(const QString &sql, const QVariantList &values = {}) override;
    std::unique_ptr<StoreStatement> prepare(const QString &sql) override;
    std::unique_ptr<StoreStatement> prepareInsert(const QString &sql) override;
    qint64 insertReturningId(const QString &sql, const QVariantList &values = {}) override;

    // The rowid of the last row this connection inserted.
    qint64 lastInsertRowId() const;
    // A number that changes whenever the main file changes, through this
    // connection or any other, as seen by this connection's last read: equal
    // numbers before and after a read mean nothing read before has changed.
    unsigned dataVersion() const override;

    void beginTransaction() override;
    // Takes the write lock of every file of the connection at once.
    void beginWriteTransaction() override;
    void commit() override;
    void rollback() override;

    bool hasTable(const QString &name) override;
    void createTable(const QString &creation) override { execSQL(creation); }
    void useJapaneseCollation() override;
    void expectLongTransaction() override;

    // Makes the file's tables reachable as alias.table in this connection's statements.
    void attach(const QString &fileName, const QString &alias);

    // For SQLiteStatement, which keeps one statement prepared across many rows.
    sqlite3 *handle() const { return mDb; }

private:
    class Borrowed;

    // A statement of this connection ready to step with the values bound, to
    // be reset after the run. The statements of the texts run so far stay
    // prepared while the connection lives, since preparing costs more than
    // running a query of one row.
    sqlite3_stmt *prepared(const QString &sql, const QVariantList &values);
    [[noreturn]] void raise(const QString &base, const QString &sql) const;

    sqlite3 *mDb = nullptr;
    bool mInTrans = false;
    QHash<QString, sqlite3_stmt *> mStatements;
    std::unique_ptr<DeclaredTypes> mDeclaredTypes;
};
