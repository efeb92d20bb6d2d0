#pragma once

#include "store/StoreException.h"

struct sqlite3;

// An error of the SQLite engine: the message composed as SQLite's users have
// always read it, with SQLite's result code kept beside the kind.
class SQLiteException : public StoreException
{
public:
    explicit SQLiteException(const QString &message, int code = 0)
        : StoreException(message, kindOf(code), code ? QStringLiteral("SQLite") : QString(),
                         code ? QString::number(code) : QString())
        , mCode(code)
    {}
    // SQLite's result code, 0 when the layer itself found the fault.
    int code() const { return mCode; }

    // base + "." CR "Error [code]: description." CR "\"sql\": sqliteMessage";
    // the base alone when code is 0.
    static SQLiteException composed(const QString &base, int code, const QString &sql,
                                    const QString &sqliteMessage);
    // The same, with the code, message and file of the connection's last error.
    static SQLiteException composed(const QString &base, sqlite3 *db, const QString &sql);
    SQLiteException withFile(const QString &file) const;
    static QString codeText(int code);
    static Kind kindOf(int code);

private:
    int mCode;
};
