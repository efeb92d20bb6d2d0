#include "store/SQLiteDatabase.h"

#include "store/DeclaredTypes.h"
#include "store/JapaneseCollation.h"
#include "store/SQLiteException.h"
#include "store/SQLiteStatement.h"

#include <sqlite3.h>

#include <memory>

namespace {

// CREATE, DROP and ALTER may change the declared types of the columns.
bool changesSchema(const QString &sql)
{
    const QStringView verb = QStringView(sql).trimmed().left(6);
    return verb.compare(u"CREATE", Qt::CaseInsensitive) == 0 ||
           verb.left(4).compare(u"DROP", Qt::CaseInsensitive) == 0 ||
           verb.left(5).compare(u"ALTER", Qt::CaseInsensitive) == 0;
}

// More distinct texts than a connection's callers use; past it the prepared
// statements are dropped and prepared afresh.
constexpr qsizetype KeptStatements = 64;

int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(),
                                   SQLITE_TRANSIENT);
    }
    default: {
        // An empty QString must bind as '' and never as NULL, so the pointer
        // handed over is never null.
        const QString text = value.toString();
        const void *data = text.isNull() ? static_cast<const void *>(u"") : text.utf16();
        return sqlite3_bind_text16(statement, index, data, int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    }
}

int columnTypeCode(DeclaredTypes &declaredTypes, sqlite3_stmt *statement, int column)
{
    const QString type = declaredTypes.of(statement, column);
    if (type.isNull())
        return sqlite3_column_type(statement, column);
    // Compared exactly: lower-case "integer" columns read as text.
    if (type == u"INTEGER" || type == u"BOOLEAN")
        return StoreTable::Integer;
    if (type == u"NUMERIC" || type == u"FLOAT" || type == u"DOUBLE" || type == u"REAL")
        return StoreTable::Float;
    if (type == u"BLOB")
        return StoreTable::Blob;
    return StoreTable::Text;
}

StoreTable::Cell readCell(sqlite3_stmt *statement, int column, int typeCode)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return {};
    switch (typeCode) {
    case StoreTable::Integer:
        return qint64(sqlite3_column_int64(statement, column));
    case StoreTable::Float:
        return sqlite3_column_double(statement, column);
    case StoreTable::Blob: {
        const int size = sqlite3_column_bytes(statement, column);
        if (size == 0)
            return {};
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)), size);
    }
    default: {
        // Files made through the UTF-16 open call hold UTF-16 text, which this reads as is.
        const auto *text = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
        return QString(text, sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
    }
    }
}

} // namespace

// A prepared statement lent for one run: reset when the run ends, so it holds
// no lock on the file between runs.
class SQLiteDatabase::Borrowed
{
public:
    explicit Borrowed(sqlite3_stmt *statement)
        : mStatement(statement)
    {}
    ~Borrowed() { sqlite3_reset(mStatement); }
    Borrowed(const Borrowed &) = delete;
    Borrowed &operator=(const Borrowed &) = delete;
    sqlite3_stmt *get() const { return mStatement; }

private:
    sqlite3_stmt *mStatement;
};

SQLiteDatabase::SQLiteDatabase(const QString &fileName)
{
    // SQLite's count of its memory takes a lock on every allocation, and the
    // program never reads it; it can only be turned off before the first use.
    static const int memoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(memoryCountOff);
    const int result = sqlite3_open16(fileName.utf16(), &mDb);
    mDeclaredTypes = std::make_unique<DeclaredTypes>(mDb);
    if (result == SQLITE_OK) {
        // A lock another program holds on the file (another copy of the
        // program, a backup, the sqlite3 shell) is waited for before a statement fails.
        sqlite3_busy_timeout(mDb, 5000);
        return;
    }
    const QString prefix = QStringLiteral("Failed to open database \"%1\" : ").arg(fileName);
    if (!mDb)
        throw SQLiteException(prefix + QStringLiteral("unknown error")).withFile(fileName);
    const QString message = QString::fromUtf8(sqlite3_errmsg(mDb));
    sqlite3_close(mDb);
    throw SQLiteException(prefix + message, result).withFile(fileName);
}

SQLiteDatabase::~SQLiteDatabase()
{
    if (mInTrans)
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    for (sqlite3_stmt *statement : std::as_const(mStatements))
        sqlite3_finalize(statement);
    sqlite3_close(mDb);
}

void SQLiteDatabase::raise(const QString &base, const QString &sql) const
{
    throw SQLiteException::composed(base, mDb, sql);
}

sqlite3_stmt *SQLiteDatabase::prepared(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = mStatements.value(sql);
    if (statement) {
        sqlite3_clear_bindings(statement);
    } else {
        const int result = sqlite3_prepare16_v2(
            mDb, sql.utf16(), int(sql.size() * sizeof(char16_t)), &statement, nullptr);
        // Preparing reads the schema, so a file locked by another connection fails
        // here already; it is reported like a lock met while stepping.
        if (result == SQLITE_BUSY)
            raise(QStringLiteral("Could not prepare SQL statement"), sql);
        if (result != SQLITE_OK)
            raise(QStringLiteral("Error executing SQL"), sql);
        if (!statement)
            raise(QStringLiteral("Could not prepare SQL statement"), sql);
        if (mStatements.size() >= KeptStatements) {
            for (sqlite3_stmt *kept : std::as_const(mStatements))
                sqlite3_finalize(kept);
            mStatements.clear();
        }
        mStatements.insert(sql, statement);
    }
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != values.size())
        throw SQLiteException::composed(
            QStringLiteral("Could not bind SQL parameters"), SQLITE_RANGE, sql,
            QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(expected))
            .withFile(QString::fromUtf8(sqlite3_db_filename(mDb, "main")));
    for (int i = 0; i < expected; ++i) {
        if (bindValue(statement, i + 1, values.at(i)) != SQLITE_OK)
            raise(QStringLiteral("Could not bind SQL parameters"), sql);
    }
    return statement;
}

void SQLiteDatabase::execSQL(const QString &sql, const QVariantList &values)
{
    if (changesSchema(sql))
        mDeclaredTypes->forget();
    const Borrowed statement(prepared(sql, values));
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        // Composed before the reset, which would clear the step's own error.
        const SQLiteException error =
            SQLiteException::composed(QStringLiteral("Error executing SQL statement"), mDb, sql);
        sqlite3_reset(statement.get());
        throw error;
    }
}

StoreTable SQLiteDatabase::getTable(const QString &sql, const QVariantList &values)
{
    const Borrowed statement(prepared(sql, values));
    sqlite3_stmt *const stmt = statement.get();
    StoreTable table;
    for (;;) {
        const int result = sqlite3_step(stmt);
        if (result == SQLITE_DONE)
            break;
        if (result == SQLITE_BUSY)
            raise(QStringLiteral("Could not prepare SQL statement"), sql);
        if (result != SQLITE_ROW) {
            const SQLiteException error =
                SQLiteException::composed(QStringLiteral("Could not retrieve data"), mDb, sql);
            sqlite3_reset(stmt);
            throw error;
        }
        if (table.rowCount() == 0) {
            DeclaredTypes &declaredTypes = *mDeclaredTypes;
            const int columns = sqlite3_column_count(stmt);
            for (int c = 0; c < columns; ++c)
                table.addColumn(QString::fromUtf8(sqlite3_column_name(stmt, c)),
                                columnTypeCode(declaredTypes, stmt, c));
        }
        for (int c = 0; c < table.colCount(); ++c)
            table.appendCell(readCell(stmt, c, table.columnType(c)));
        table.endRow();
    }
    return table;
}

qint64 SQLiteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(mDb);
}

unsigned SQLiteDatabase::dataVersion() const
{
    unsigned version = 0;
    sqlite3_file_control(mDb, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

void SQLiteDatabase::beginTransaction()
{
    execSQL(QStringLiteral("BEGIN"));
    mInTrans = true;
}

void SQLiteDatabase::beginWriteTransaction()
{
    execSQL(QStringLiteral("BEGIN IMMEDIATE"));
    mInTrans = true;
}

void SQLiteDatabase::commit()
{
    execSQL(QStringLiteral("COMMIT"));
    mInTrans = false;
}

void SQLiteDatabase::rollback()
{
    mInTrans = false;
    execSQL(QStringLiteral("ROLLBACK"));
}

std::unique_ptr<StoreStatement> SQLiteDatabase::prepare(const QString &sql)
{
    return std::make_unique<SQLiteStatement>(*this, sql);
}

std::unique_ptr<StoreStatement> SQLiteDatabase::prepareInsert(const QString &sql)
{
    return prepare(sql);
}

qint64 SQLiteDatabase::insertReturningId(const QString &sql, const QVariantList &values)
{
    execSQL(sql, values);
    return lastInsertRowId();
}

bool SQLiteDatabase::hasTable(const QString &name)
{
    return getTable(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"),
                    {name})
               .rowCount() > 0;
}

void SQLiteDatabase::useJapaneseCollation()
{
    JapaneseCollation::install(*this);
}

void SQLiteDatabase::expectLongTransaction()
{
    // Room for a long job's rows in memory, so the transaction does not
    // spill to the file, syncing its journal each time, before the commit.
    execSQL(QStringLiteral("PRAGMA cache_size = -16384"));
}

void SQLiteDatabase::attach(const QString &fileName, const QString &alias)
{
    execSQL(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(alias), {fileName});
}
