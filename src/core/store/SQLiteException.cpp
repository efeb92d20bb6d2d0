/*
 * Turns SQLite result codes into the SQLiteException values the store layer raises. composed
 * builds the user message from a base text, the code, its description from codeText and SQLite's
 * own message. The overload that takes a connection reads that connection's last error and then
 * names the file through fileOfError. For a busy error, fileOfError probes each attached file with
 * a connection of its own. kindOf folds a code into StoreException's kinds, and withFile attaches
 * the file while keeping the SQLite code.
 */
#include "store/SQLiteException.h"

#include <sqlite3.h>

namespace {

// True when another connection holds the file for writing.
bool writeLocked(const char *file)
{
    sqlite3 *probe = nullptr;
    bool locked = false;
    // The probe is a separate connection with no busy timeout set, so BEGIN IMMEDIATE answers
    // SQLITE_BUSY at once instead of waiting when another connection holds the write lock.
    // ROLLBACK then releases the lock the probe took.
    if (sqlite3_open_v2(file, &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        locked = sqlite3_exec(probe, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) ==
                 SQLITE_BUSY;
    // Closed whether or not the open succeeded, since a failed open can still leave a handle
    // behind; closing a null handle does nothing.
    sqlite3_close(probe);
    return locked;
}

// The file an error is about. A lock met by a connection with other files
// attached may be on any of them: the first that another connection holds
// is named; otherwise the connection's own file.
QString fileOfError(sqlite3 *db, int code)
{
    // Masking keeps the primary code, so extended busy codes take this path too.
    if ((code & 0xff) == SQLITE_BUSY) {
        // 0 is the connection's own file, 1 its temporary tables.
        for (int i = 2; const char *name = sqlite3_db_name(db, i); ++i) {
            // An empty name means a temporary or in-memory database, which has no file to probe.
            const char *file = sqlite3_db_filename(db, name);
            if (file && *file && writeLocked(file))
                return QString::fromUtf8(file);
        }
    }
    const char *file = sqlite3_db_filename(db, "main");
    return file ? QString::fromUtf8(file) : QString();
}

} // namespace

SQLiteException SQLiteException::composed(const QString &base, int code, const QString &sql,
                                          const QString &sqliteMessage)
{
    // Code 0 marks a fault the layer found itself, so no SQLite part is appended.
    if (code == 0)
        return SQLiteException(base);
    // For example, base "Error executing SQL", code 5, sql "DELETE FROM t" and message "database
    // is locked" give "Error executing SQL." CR "Error [5]: The database file is locked." CR
    // "\"DELETE FROM t\": database is locked".
    return SQLiteException(
        QStringLiteral("%1.\rError [%2]: %3.\r\"%4\": %5")
            .arg(base, QString::number(code), codeText(code), sql, sqliteMessage),
        code);
}

SQLiteException SQLiteException::composed(const QString &base, sqlite3 *db, const QString &sql)
{
    // Code and message are read before anything else runs, while they still describe the call that
    // failed.
    const int code = sqlite3_errcode(db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    return composed(base, code, sql, message).withFile(fileOfError(db, code));
}

SQLiteException SQLiteException::withFile(const QString &file) const
{
    // StoreException::withFile returns a plain StoreException; assigning it into the base part of
    // a copy sets the file while keeping this type and mCode.
    SQLiteException error(*this);
    static_cast<StoreException &>(error) = StoreException::withFile(file);
    return error;
}

StoreException::Kind SQLiteException::kindOf(int code)
{
    // Only the low byte, the primary code, decides the kind: 5 | 256 = 261 still gives Busy.
    switch (code & 0xff) {
    case SQLITE_OK:
        return Kind::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::Busy;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return Kind::ReadOnly;
    case SQLITE_CANTOPEN:
        return Kind::Unopenable;
    case SQLITE_FULL:
        return Kind::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Corrupt;
    default:
        return Kind::Other;
    }
}

QString SQLiteException::codeText(int code)
{
    // Switches on the full code, unlike kindOf, so a code with bits above the low byte gets the
    // unknown-code text with its number.
    switch (code) {
    case 0:
        return QStringLiteral("Successful result");
    case 1:
        return QStringLiteral("SQL error or missing database");
    case 2:
        return QStringLiteral("An internal logic error in SQLite");
    case 3:
        return QStringLiteral("Access permission denied");
    case 4:
        return QStringLiteral("Callback routine requested an abort");
    case 5:
        return QStringLiteral("The database file is locked");
    case 6:
        return QStringLiteral("A table in the database is locked");
    case 7:
        return QStringLiteral("A malloc() failed");
    case 8:
        return QStringLiteral("Attempt to write a readonly database");
    case 9:
        return QStringLiteral("Operation terminated by sqlite3_interrupt()");
    case 10:
        return QStringLiteral("Some kind of disk I/O error occurred");
    case 11:
        return QStringLiteral("The database disk image is malformed");
    case 12:
        return QStringLiteral("(Internal Only) Table or record not found");
    case 13:
        return QStringLiteral("Insertion failed because database is full");
    case 14:
        return QStringLiteral("Unable to open the database file");
    case 15:
        return QStringLiteral("Database lock protocol error");
    case 16:
        return QStringLiteral("Database is empty");
    case 17:
        return QStringLiteral("The database schema changed");
    case 18:
        return QStringLiteral("Too much data for one row of a table");
    // The misspelling is the message users have always seen.
    case 19:
        return QStringLiteral("Abort due to contraint violation");
    case 20:
        return QStringLiteral("Data type mismatch");
    case 21:
        return QStringLiteral("Library used incorrectly");
    case 22:
        return QStringLiteral("Uses OS features not supported on host");
    case 23:
        return QStringLiteral("Authorization denied");
    case 24:
        return QStringLiteral("Auxiliary database format error");
    case 25:
        return QStringLiteral("2nd parameter to sqlite3_bind out of range");
    case 26:
        return QStringLiteral("File opened that is not a database file");
    case 100:
        return QStringLiteral("sqlite3_step() has another row ready");
    case 101:
        return QStringLiteral("sqlite3_step() has finished executing");
    default:
        return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
    }
}
