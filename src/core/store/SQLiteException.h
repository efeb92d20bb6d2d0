#pragma once

#include <QString>
#include <stdexcept>

struct sqlite3;

// The one error the database layer raises. The message is composed for the
// user: what failed, SQLite's error code with its description, the SQL text
// and SQLite's own message.
class SQLiteException : public std::runtime_error
{
public:
    explicit SQLiteException(const QString &message, int code = 0)
        : std::runtime_error(message.toStdString())
        , mMessage(message)
        , mCode(code)
    {}
    const QString &message() const { return mMessage; }
    // SQLite's result code, 0 when the layer itself found the fault.
    int code() const { return mCode; }
    // The database file the connection had open; empty when unknown.
    const QString &file() const { return mFile; }

    // base + "." CR "Error [code]: description." CR "\"sql\": sqliteMessage";
    // the base alone when code is 0.
    static SQLiteException composed(const QString &base, int code, const QString &sql,
                                    const QString &sqliteMessage);
    // The same, with the code, message and file of the connection's last error.
    static SQLiteException composed(const QString &base, sqlite3 *db, const QString &sql);
    SQLiteException withFile(const QString &file) const;
    static QString codeText(int code);

private:
    QString mMessage;
    int mCode;
    QString mFile;
};
