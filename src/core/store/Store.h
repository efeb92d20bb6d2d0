#pragma once

#include "store/StoreStatement.h"
#include "store/StoreTable.h"

#include <QString>
#include <QVariantList>

#include <memory>

// One connection to a store of the program's tables, whichever engine keeps
// them. Statements take their values as bound parameters ("?" in the text, one
// QVariant each): a QString binds as text, a null QVariant as NULL, integers,
// doubles and byte arrays as themselves. Every failure raises StoreException.
// The SQL is the part both engines read alike; what differs between them
// (finding a table, an inserted row's ID, the Japanese collation) has a call
// of its own here.
class Store
{
public:
    virtual ~Store() = default;

    // Runs one statement that returns no rows.
    virtual void execSQL(const QString &sql, const QVariantList &values = {}) = 0;
    // Runs one query and fetches all its rows.
    virtual StoreTable getTable(const QString &sql, const QVariantList &values = {}) = 0;
    // One statement prepared for many runs.
    virtual std::unique_ptr<StoreStatement> prepare(const QString &sql) = 0;
    // An INSERT into a table keyed by an ID column, prepared for many runs;
    // after each step the statement's insertedId() is the row's ID.
    virtual std::unique_ptr<StoreStatement> prepareInsert(const QString &sql) = 0;
    // Runs an INSERT into a table keyed by an ID column; returns the ID the row
    // was given, which no other row of the table has had.
    virtual qint64 insertReturningId(const QString &sql, const QVariantList &values = {}) = 0;

    virtual void beginTransaction() = 0;
    // Takes the write locks at once, waiting for them as any statement does,
    // so a transaction that reads before it writes never meets a lock it
    // could only fail on.
    virtual void beginWriteTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    virtual bool hasTable(const QString &name) = 0;
    // Creates a table from its definition as the SQLite files hold it.
    virtual void createTable(const QString &creation) = 0;
    // Makes "collate japanese" in the SQL sort as people read Japanese.
    virtual void useJapaneseCollation() = 0;
    // A number that changes when another connection has changed the store;
    // a store that cannot tell gives a new number on every call.
    virtual unsigned dataVersion() const = 0;
    // Told before a transaction of many rows, so it can keep them in memory.
    virtual void expectLongTransaction() = 0;
};
