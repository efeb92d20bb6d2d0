#pragma once

#include <QString>
#include <QStringView>

class SQLiteDatabase;
struct sqlite3;
struct sqlite3_stmt;

// One statement prepared once and run many times, for work over many rows
// (filling or reading a whole table) where preparing per row would dominate.
// Values are bound as text to the "?" parameters, numbered from 1. Every
// failure raises SQLiteException.
class SQLiteStatement
{
public:
    SQLiteStatement(SQLiteDatabase &database, const QString &sql);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement &) = delete;
    SQLiteStatement &operator=(const SQLiteStatement &) = delete;

    // The text must stay unchanged until the statement is stepped. An empty
    // text binds as '' and never as NULL.
    void bindText(int parameter, QStringView text);
    // True when a row is ready, false when the statement has finished.
    bool step();
    // Makes the statement ready to run again with new values.
    void reset();

    int columnCount() const;
    // The column's value of the current row as text; NULL reads as empty. The
    // view is valid until the next step or reset.
    QStringView columnText(int column) const;

private:
    sqlite3 *mDb;
    sqlite3_stmt *mStatement = nullptr;
    QString mSql;
};
