#pragma once

#include "store/StoreStatement.h"

class SQLiteDatabase;
struct sqlite3;
struct sqlite3_stmt;

// A statement of an SQLite connection, prepared once and run many times.
// Every failure raises SQLiteException.
class SQLiteStatement : public StoreStatement
{
public:
    SQLiteStatement(SQLiteDatabase &database, const QString &sql);
    ~SQLiteStatement() override;
    SQLiteStatement(const SQLiteStatement &) = delete;
    SQLiteStatement &operator=(const SQLiteStatement &) = delete;

    void bindText(int parameter, QStringView text) override;
    bool step() override;
    void reset() override;

    int columnCount() const override;
    QStringView columnText(int column) const override;
    qint64 insertedId() const override;

private:
    sqlite3 *mDb;
    sqlite3_stmt *mStatement = nullptr;
    QString mSql;
};
