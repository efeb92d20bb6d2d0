/*
 * Does two whole-file jobs through the SQLite C API. Connection closes its handle and
 * StatementDeleter finalizes its statement when they leave scope, so every early return releases
 * them, and open() gives each connection a busy timeout. problem() checks in turn that the file
 * exists, opens, is as long as its page count says and passes the integrity check, then compares
 * each table's columns with those a scratch in-memory database gets from the table's creation
 * statement. onlineCopy() copies through the backup API in one step and deletes the target when
 * anything failed.
 */
#include "exchange/SQLiteFileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

// In milliseconds: how long a call waits on a lock another connection holds before it gives up as
// busy.
constexpr int BusyWaitMs = 10000;

struct Connection
{
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 sets db even when opening fails, so message() can still say why and the
    // destructor closes that handle; sqlite3_close accepts a null handle.
    ~Connection() { sqlite3_close(db); }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

struct StatementDeleter
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

bool open(Connection &connection, const QString &path, int flags)
{
    const int code =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.db, flags, nullptr);
    if (code == SQLITE_OK)
        sqlite3_busy_timeout(connection.db, BusyWaitMs);
    return code == SQLITE_OK;
}

// The first column of every row; an error when the query fails.
bool column(Connection &connection, const char *sql, const QString &value, QStringList &rows,
            QString &error)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(connection.db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = connection.message();
        return false;
    }
    std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    // A null value means the query has no parameter to bind. SQLITE_TRANSIENT makes SQLite copy
    // the bytes, which end with this block.
    if (!value.isNull()) {
        const QByteArray bytes = value.toUtf8();
        sqlite3_bind_text(raw, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    int code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW)
        rows.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0))));
    if (code != SQLITE_DONE) {
        error = connection.message();
        return false;
    }
    return true;
}

// Each column of the table as "name type", in order.
bool columns(Connection &connection, const QString &table, QStringList &found, QString &error)
{
    // Gives texts such as "ID INTEGER"; ordering by cid makes the list comparable column for
    // column.
    return column(connection, "SELECT name || ' ' || type FROM pragma_table_info(?) ORDER BY cid",
                  table, found, error);
}

// The columns of the table as its creation statement makes them.
QStringList createdColumns(const TableDefinition &table)
{
    Connection memory;
    QStringList found;
    QString error;
    if (open(memory, QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
        sqlite3_exec(memory.db, table.creation.toUtf8().constData(), nullptr, nullptr, nullptr) ==
            SQLITE_OK)
        columns(memory, table.name, found, error);
    return found;
}

} // namespace

namespace SQLiteFileCopy {

QString problem(const QString &path, const QList<TableDefinition> &tables)
{
    if (!QFile::exists(path))
        return QStringLiteral("ファイルがありません。");
    Connection connection;
    if (!open(connection, path, SQLITE_OPEN_READONLY))
        return connection.message();

    // A file cut short has fewer pages than its header counts; reading every
    // page finds what else is damaged, not only a bad header.
    QStringList pageCount;
    QStringList pageSize;
    QString error;
    if (!column(connection, "PRAGMA page_count", QString(), pageCount, error) ||
        !column(connection, "PRAGMA page_size", QString(), pageSize, error))
        return error;
    if (QFileInfo(path).size() < pageCount.value(0).toLongLong() * pageSize.value(0).toLongLong())
        return QStringLiteral("ファイルが途中で切れています。");
    QStringList check;
    // The first few faults say enough; a damaged index can have thousands.
    if (!column(connection, "PRAGMA integrity_check(3)", QString(), check, error))
        return error;
    // A sound database gives exactly one row "ok"; otherwise up to three faults are returned, one
    // per line.
    if (check != QStringList{QStringLiteral("ok")})
        return check.join(u'\n');

    for (const TableDefinition &table : tables) {
        QStringList found;
        if (!columns(connection, table.name, found, error))
            return error;
        if (found.isEmpty())
            return QStringLiteral("テーブル %1 がありません。").arg(table.name);
        // Column names, declared types and their order must all match.
        if (found != createdColumns(table))
            return QStringLiteral("テーブル %1 の列がこのプログラムのものと違います。")
                .arg(table.name);
    }
    return {};
}

QString onlineCopy(const QString &source, const QString &target)
{
    QString error;
    {
        // The connections live in this block so both are closed before the target is removed
        // below.
        Connection from;
        Connection to;
        if (!open(from, source, SQLITE_OPEN_READONLY))
            error = from.message();
        else if (!open(to, target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
            error = to.message();
        else if (sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main")) {
            // A page count of -1 copies every page in one step; on success the step returns
            // SQLITE_DONE, and finish releases the backup whatever the outcome.
            const int code = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (code != SQLITE_DONE)
                error = QString::fromUtf8(sqlite3_errstr(code));
        } else {
            // When sqlite3_backup_init fails, the reason is held by the destination connection.
            error = to.message();
        }
    }
    if (!error.isEmpty())
        QFile::remove(target);
    return error;
}

} // namespace SQLiteFileCopy
