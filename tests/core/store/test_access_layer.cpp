/*
 * Exercises the database access layer against real SQLite files in a temporary folder. It covers
 * how stored values become text by declared type, table navigation, error texts, parameter
 * binding, transactions, locks, damaged files and leftover open files. Tests write through
 * SQLiteDatabase and read back through queryLines or dbExec, so results are compared as joined row
 * lines. dbExec reports a failure by returning 0 and showing a dialog through the scripted
 * dialogs. dbQuery and SQLiteDatabase throw instead, and the fixture's errorOf captures the
 * message.
 */
#include "StoreTestHelpers.h"

#include "app/ScriptedDialogs.h"
#include "store/DatabaseTrouble.h"
#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"
#include "support/FileLock.h"
#include "support/RequiredResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class AccessLayer : public ::testing::Test
{
protected:
    // Every file a test uses lives in the fixture's temporary directory, so the files go away with
    // the fixture. The default name is the one most tests share.
    QString path(const QString &name = QStringLiteral("t.db3")) const
    {
        return mDir.filePath(name);
    }
    void exec(const QString &sql, const QVariantList &values = {})
    {
        // The temporary connection is destroyed at the end of the full expression, so no handle
        // from this helper outlives the call.
        SQLiteDatabase(path()).execSQL(sql, values);
    }
    // Turns a thrown StoreException into its message so tests can compare error texts directly. A
    // call that returns normally yields the marker "(no error)", and other exception types
    // propagate.
    QString errorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const StoreException &error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    }

    QTemporaryDir mDir;
    // Records dialogs instead of showing them. Tests read the shown texts and kinds, and clear
    // them between cases.
    ScriptedDialogs mDialogs;
};

TEST_F(AccessLayer, ColumnsReadByTheirExactDeclaredType)
{
    // The conversion follows the exact spelling of the declared type. Uppercase INTEGER turns ''
    // and 'abc' into 0 and NULL into empty, while lowercase "integer" returns '' as empty and
    // keeps '1,000' as written. "REAL" reads 'x' as 0, but "real" returns "x". BLOB bytes come out
    // as UTF-8 text, so x'e38182' reads as "あ".
    const struct
    {
        const char *declared;
        const char *stored; // SQL literal
        const char *read;
    } cases[] = {
        {"INTEGER", "''", "0"},
        {"INTEGER", "NULL", ""},
        {"INTEGER", "'abc'", "0"},
        {"INTEGER", "-9000000000", "-9000000000"},
        {"BOOLEAN", "1", "1"},
        {"integer", "'5'", "5"},
        {"integer", "''", ""},
        {"integer", "'1,000'", "1,000"},
        {"Integer", "'5'", "5"},
        {"REAL", "1.5", "1.5"},
        {"DOUBLE", "'0.1'", "0.1"},
        {"FLOAT", "3", "3"},
        {"NUMERIC", "123456.789", "123456.789"},
        {"REAL", "'x'", "0"},
        {"real", "'x'", "x"},
        {"blob", "'x'", "x"},
        {"BLOB", "x'e38182'", "あ"},
        {"BLOB", "x''", ""},
        {"date", "'2024-01-02'", "2024-01-02"},
        {"VARCHAR (40)", "'東京都'", "東京都"},
        {"varchar(7)", "1000001", "1000001"},
    };
    // Each case gets its own table (t1, t2, ...) so one declared type cannot affect the reading of
    // another.
    int n = 0;
    for (const auto &c : cases) {
        const QString table = QStringLiteral("t%1").arg(++n);
        exec(QStringLiteral("CREATE TABLE %1(v %2)").arg(table, QString::fromUtf8(c.declared)));
        exec(QStringLiteral("INSERT INTO %1 VALUES(%2)").arg(table, QString::fromUtf8(c.stored)));
        // A single-column row reads as the value followed by ";", for example "0;".
        EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT v FROM %1").arg(table)),
                  QStringList{QString::fromUtf8(c.read) + u';'})
            << c.declared << " holding " << c.stored;
    }
}

TEST_F(AccessLayer, ExpressionColumnsTakeTheFirstRowsStorageClass)
{
    // Columns with no declared type are read by the storage class of their value in the first row.
    // Integer 1 reads as "1", NULL as empty, text as "x", and the blob x'41' as "A".
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT 1, NULL, 'x'")),
              QStringList{QStringLiteral("1;;x;")});
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT 2.5, x'41'")),
              QStringList{QStringLiteral("2.5;A;")});

    exec(QStringLiteral("CREATE TABLE t(v varchar(10))"));
    exec(QStringLiteral("INSERT INTO t VALUES(NULL),('a'),('b')"));
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT count(*) FROM t")),
              QStringList{QStringLiteral("3;")});
    // A first NULL must not blank the values of the rows after it.
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT v || '' FROM t ORDER BY rowid")),
              (QStringList{QStringLiteral(";"), QStringLiteral("a;"), QStringLiteral("b;")}));
}

TEST_F(AccessLayer, DeclaredSpellingHoldsThroughAliasesViewsAndQuotedNames)
{
    // The table name needs quotes, the column names use brackets and double quotes, the separators
    // include a tab and a newline, and a DEFAULT text contains ",integer,". None of this may mix
    // up which declared type belongs to which column.
    exec(QStringLiteral("CREATE TABLE \"m t\"(\n\t[id]\tINTEGER NOT NULL,\"Kind\" integer,\n"
                        "  note varchar(10) DEFAULT ',integer,')"));
    // ' 7' in the INTEGER column reads back as 7. '1,000' in the lowercase "integer" column stays
    // as written, following the spelling rules above.
    exec(QStringLiteral("INSERT INTO \"m t\" VALUES(' 7', '1,000', 'x')"));
    // The view renames kind to k, yet its values are still read by the base column's declared
    // spelling, so "1,000" survives through the view as well as through the "cnt::text" alias.
    exec(QStringLiteral("CREATE VIEW v AS SELECT kind AS k, id FROM \"m t\""));
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT id, kind AS \"cnt::text\" FROM \"m t\"")),
              QStringList{QStringLiteral("7;1,000;")});
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT k, id FROM v")),
              QStringList{QStringLiteral("1,000;7;")});
}

TEST_F(AccessLayer, SemicolonInsideAValueIsCopiedUnchanged)
{
    exec(QStringLiteral("CREATE TABLE t(ID INTEGER, v varchar(10))"));
    exec(QStringLiteral("INSERT INTO t VALUES(7, 'a;b')"));
    // Values are joined with ";" without escaping, so 7 and 'a;b' produce the line "7;a;b;".
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT ID, v FROM t")),
              QStringList{QStringLiteral("7;a;b;")});
}

TEST_F(AccessLayer, ResultWithoutRows)
{
    exec(QStringLiteral("CREATE TABLE t(ID INTEGER)"));
    // The list is pre-filled to show that dbQuery drops earlier content even when the query
    // returns no rows.
    QStringList rows{QStringLiteral("left over")};
    dbQuery(rows, path(), QStringLiteral("SELECT ID FROM t"));
    EXPECT_TRUE(rows.isEmpty());

    SQLiteDatabase database(path());
    SQLiteTable table = database.getTable(QStringLiteral("SELECT ID FROM t"));
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.rowCount(), 0);
    // With no rows the table also reports zero columns. A lookup by name then fails with the
    // "Empty dataset" text, not the plain not-found text.
    EXPECT_EQ(table.colCount(), 0);
    EXPECT_FALSE(table.next());
    EXPECT_EQ(errorOf([&] { table.fieldAsString(0); }), QStringLiteral("Table is at End of File"));
    EXPECT_EQ(errorOf([&] { table.fieldIndex(QStringLiteral("ID")); }),
              QStringLiteral("Field ID Not found. Empty dataset"));
}

TEST_F(AccessLayer, TableNavigationAndColumnNames)
{
    exec(QStringLiteral("CREATE TABLE t(ID INTEGER, namae varchar(10))"));
    exec(QStringLiteral("INSERT INTO t VALUES(1, 'a'), (2, 'b')"));
    SQLiteDatabase database(path());
    // Two columns share the alias "cnt::text". A lookup by that name finds the first of them, at
    // index 1.
    SQLiteTable table = database.getTable(
        QStringLiteral("SELECT ID, namae as \"cnt::text\", namae as \"cnt::text\" FROM t "
                       "ORDER BY ID"));
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.colCount(), 3);
    // Name lookup ignores case: "id" finds ID, and "CNT::Text" finds the alias.
    EXPECT_EQ(table.fieldIndex(QStringLiteral("id")), 0);
    EXPECT_EQ(table.fieldIndex(QStringLiteral("CNT::Text")), 1);
    // A source column renamed by an alias can no longer be found under its table name.
    EXPECT_EQ(errorOf([&] { table.fieldIndex(QStringLiteral("namae")); }),
              QStringLiteral("Field not found in dataset: namae"));

    EXPECT_EQ(table.fieldAsString(1), QStringLiteral("a"));
    EXPECT_TRUE(table.next());
    EXPECT_EQ(table.fieldAsString(0), QStringLiteral("2"));
    EXPECT_TRUE(table.next());
    EXPECT_TRUE(table.eof());
    EXPECT_FALSE(table.next());
    // After stepping past the last of the two rows, row() reports 2 and a further next() returns
    // false.
    EXPECT_EQ(table.row(), 2);
}

TEST_F(AccessLayer, ErrorTextsAreComposedWithCodeSqlAndMessage)
{
    exec(QStringLiteral("CREATE TABLE t(ID INTEGER PRIMARY KEY)"));
    exec(QStringLiteral("INSERT INTO t VALUES(1)"));
    // Each full message joins three parts with "\r": a first line, then "Error [code]: " with that
    // code's fixed text, then the SQL in double quotes followed by SQLite's own message.
    // Whitespace-only SQL gets only the short prepare text. A missing bound value gets the bind
    // first line with code 25 and "0 values for 1 parameters".
    const struct
    {
        QString sql;
        QVariantList values;
        QString message;
    } cases[] = {
        {QStringLiteral("SELECT * FROM address"),
         {},
         QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r"
                        "\"SELECT * FROM address\": no such table: address")},
        {QStringLiteral("SELEC 1"),
         {},
         QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r"
                        "\"SELEC 1\": near \"SELEC\": syntax error")},
        {QStringLiteral("INSERT INTO t VALUES(1)"),
         {},
         QStringLiteral("Error executing SQL statement.\rError [19]: Abort due to contraint "
                        "violation.\r\"INSERT INTO t VALUES(1)\": UNIQUE constraint failed: "
                        "t.ID")},
        {QStringLiteral("SELECT 1"),
         {},
         QStringLiteral("Error executing SQL statement.\rError [100]: sqlite3_step() has "
                        "another row ready.\r\"SELECT 1\": another row available")},
        {QStringLiteral("  "), {}, QStringLiteral("Could not prepare SQL statement")},
        {QStringLiteral("INSERT INTO t VALUES(?)"),
         {},
         QStringLiteral("Could not bind SQL parameters.\rError [25]: 2nd parameter to "
                        "sqlite3_bind out of range.\r\"INSERT INTO t VALUES(?)\": 0 values "
                        "for 1 parameters")},
    };
    // exec treats a statement that yields a row as an error, so even "SELECT 1" fails, with code
    // 100.
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { exec(c.sql, c.values); }), c.message) << c.sql.toStdString();

    // codeText maps known codes to fixed texts. Code 27 gets the generic unknown-code text, with
    // the number in quotes.
    EXPECT_EQ(SQLiteException::codeText(26),
              QStringLiteral("File opened that is not a database file"));
    EXPECT_EQ(SQLiteException::codeText(27), QStringLiteral("Unknown SQLite Error Code \"27\""));
}

TEST_F(AccessLayer, QueryOnAMissingFileCreatesItAndFails)
{
    const QString missing = path(QStringLiteral("missing.db3"));
    QStringList rows{QStringLiteral("left over")};
    // Opening a missing path creates an empty database file, so the failure comes from the absent
    // table rather than from the open. The leftover row is still cleared.
    EXPECT_EQ(errorOf([&] { dbQuery(rows, missing, QStringLiteral("SELECT * FROM address")); }),
              QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r"
                             "\"SELECT * FROM address\": no such table: address"));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(missing));
}

TEST_F(AccessLayer, OpenFailureNamesTheFile)
{
    // The parent folder does not exist, so the open itself fails and the message names the full
    // path.
    const QString bad = path(QStringLiteral("no/such/folder.db3"));
    EXPECT_EQ(
        errorOf([&] { queryLines(bad, QStringLiteral("SELECT 1")); }),
        QStringLiteral("Failed to open database \"%1\" : unable to open database file").arg(bad));
}

TEST_F(AccessLayer, FailedExecShowsErrorAndChangesNothing)
{
    exec(QStringLiteral("CREATE TABLE t(v varchar(10))"));
    exec(QStringLiteral("INSERT INTO t VALUES('kept')"));
    // dbExec returns 1 on success. On failure it returns 0 and shows one plain dialog reading
    // "ERROR". A SELECT that returns a row counts as a failure, while one that returns no row
    // succeeds.
    const struct
    {
        const char *sql;
        int result;
    } cases[] = {
        {"SELECT v FROM t", 0},
        {"UPDATE t SET v = 'changed' WHERE", 0},
        {"DELETE FROM t; INSERT INTO t VALUES('x')", 1}, // only the first statement runs
        {"INSERT INTO t VALUES('added')", 1},
        {"SELECT v FROM t WHERE 0", 1}, // no row, so nothing to complain about
    };
    for (const auto &c : cases) {
        // Clearing before each case ties every recorded dialog to its own statement.
        mDialogs.clearShown();
        EXPECT_EQ(dbExec(mDialogs, path(), QString::fromUtf8(c.sql)), c.result) << c.sql;
        EXPECT_EQ(mDialogs.shownTexts(),
                  c.result ? QStringList() : QStringList{QStringLiteral("ERROR")})
            << c.sql;
        if (!c.result)
            EXPECT_EQ(mDialogs.shown().first().kind, QStringLiteral("plain"));
    }
    // Only 'added' remains. The SELECT and the broken UPDATE changed nothing, the DELETE removed
    // 'kept' while its following INSERT never ran, and then 'added' was inserted.
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT v FROM t")),
              QStringList{QStringLiteral("added;")});
}

TEST_F(AccessLayer, BoundValuesAreStoredExactlyAsTyped)
{
    exec(QStringLiteral("CREATE TABLE t(ID INTEGER PRIMARY KEY, v varchar(60), n integer)"));
    // These values hold quotes, semicolons, LIKE wildcards, CRLF, a surrogate pair and SQL-like
    // text. All are bound as parameters, so each must come back unchanged. The null QString is
    // stored as empty text, not SQL NULL, because "v = ?" still finds it and the expected line is
    // ";;text;".
    const QString values[] = {
        QStringLiteral("O'Hara"),
        QStringLiteral("丸の内'"),
        QStringLiteral("a;b;"),
        QStringLiteral("100%_"),
        QStringLiteral("一行目\r\n二行目"),
        QStringLiteral("𠮷野家"),
        QStringLiteral("'); DROP TABLE t; --"),
        QString(),
    };
    for (const QString &value : values) {
        // ASSERT stops at the first failed insert, since the lookup after it would then find
        // nothing.
        ASSERT_EQ(dbExec(mDialogs, path(), QStringLiteral("INSERT INTO t(v, n) VALUES(?, ?)"),
                         {value, value}),
                  1);
        const QStringList found = queryLines(
            path(), QStringLiteral("SELECT v, n, typeof(v) FROM t WHERE v = ?"), {value});
        // Even the "integer" column n returns the text as typed, and typeof(v) confirms that v was
        // stored as text.
        EXPECT_EQ(found, QStringList{value + u';' + value + QStringLiteral(";text;")})
            << value.toStdString();
    }
    // None of the inserts raised a dialog.
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

TEST_F(AccessLayer, NullAndNumbersBindAsThemselves)
{
    exec(QStringLiteral("CREATE TABLE t(a, b, c, d)"));
    // A null QVariant binds as NULL, an int as integer, a double as real and a QByteArray as a
    // blob. The blob starts with a zero byte, and its length of 2 shows it is not cut short at
    // that zero.
    exec(QStringLiteral("INSERT INTO t VALUES(?, ?, ?, ?)"),
         {QVariant(), 42, 2.5, QByteArray("\x00\x01", 2)});
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT typeof(a), typeof(b), typeof(c), "
                                                "typeof(d), length(d) FROM t")),
              QStringList{QStringLiteral("null;integer;real;blob;2;")});
}

TEST_F(AccessLayer, UnfinishedTransactionIsRolledBackOnClose)
{
    exec(QStringLiteral("CREATE TABLE t(v varchar(5))"));
    {
        // This connection begins a transaction and is destroyed without a commit, so the 'lost'
        // row must not survive.
        SQLiteDatabase database(path());
        database.beginTransaction();
        database.execSQL(QStringLiteral("INSERT INTO t VALUES('lost')"));
    }
    {
        SQLiteDatabase database(path());
        database.beginTransaction();
        database.execSQL(QStringLiteral("INSERT INTO t VALUES('kept')"));
        database.commit();
    }
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT v FROM t")),
              QStringList{QStringLiteral("kept;")});
}

// Another program's lock is waited for: one released within the wait lets the
// call through; one held past it fails the call as a locked file.
TEST_F(AccessLayer, LockedFileIsWaitedForBeforeItFails)
{
    exec(QStringLiteral("CREATE TABLE t(v varchar(5))"));
    {
        FileLock lock(path());
        ASSERT_TRUE(lock.held());
        // The lock is released after one second, so the insert below succeeds without a dialog.
        lock.releaseAfter(std::chrono::seconds(1));
        EXPECT_EQ(dbExec(mDialogs, path(), QStringLiteral("INSERT INTO t VALUES('x')")), 1);
        EXPECT_TRUE(mDialogs.shownTexts().isEmpty());
    }
    {
        // This lock is held for the whole block, so the query fails with code 5 and the leftover
        // row is still cleared.
        FileLock lock(path());
        ASSERT_TRUE(lock.held());
        QStringList rows{QStringLiteral("left over")};
        EXPECT_EQ(errorOf([&] { dbQuery(rows, path(), QStringLiteral("SELECT v FROM t")); }),
                  QStringLiteral("Could not prepare SQL statement.\rError [5]: The database file "
                                 "is locked.\r\"SELECT v FROM t\": database is locked"));
        EXPECT_TRUE(rows.isEmpty());
    }
    // Once both locks are gone, writes work again, and the file holds 'x' from the first block and
    // now 'y'.
    EXPECT_EQ(dbExec(mDialogs, path(), QStringLiteral("INSERT INTO t VALUES('y')")), 1);
    EXPECT_EQ(queryLines(path(), QStringLiteral("SELECT v FROM t")),
              (QStringList{QStringLiteral("x;"), QStringLiteral("y;")}));
}

// A file another program holds, or one that is damaged, is named in one
// Japanese message with the next step, SQLite's own text after it; a write
// through two files names the one that is held.
TEST_F(AccessLayer, ALockedOrDamagedFileGetsOneMessageNamingItAndTheNextStep)
{
    // The two files get different leading labels in the messages below, so each message shows
    // which file it names.
    const QString address = path(QStringLiteral("addressXe2.db3"));
    const QString members = path(QStringLiteral("membersXe2.db3"));
    for (const QString &file : {address, members})
        SQLiteDatabase(file).execSQL(QStringLiteral("CREATE TABLE t(v varchar(5))"));
    const QString busy = QStringLiteral("を他のプログラムが使用しています。\r\n"
                                        "そのプログラムを閉じてから、もう一度お試しください。\r\n");
    const QString damaged =
        QStringLiteral("が壊れています。\r\n"
                       "「データのリストア」でバックアップから戻してください。\r\n");
    const QString insert = QStringLiteral("INSERT INTO t VALUES('x')");
    {
        // The lock is held with "BEGIN IMMEDIATE", so writes to members fail while it lasts.
        FileLock lock(members, "BEGIN IMMEDIATE");
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(dbExec(mDialogs, members, insert), 0);
        // The dialog text is the label, the busy text and the file path, then a blank line, then
        // the SQLite error text in the format checked by the error-text test.
        EXPECT_EQ(mDialogs.shownTexts().value(0),
                  QStringLiteral("送付履歴のファイル") + busy + members +
                      QStringLiteral("\r\n\r\nError executing SQL statement.\rError [5]: The "
                                     "database file is locked.\r\"") +
                      insert + QStringLiteral("\": database is locked"));

        SQLiteDatabase both(address);
        // members is attached to a connection on address. The insert into address succeeds, and
        // the insert into members.t fails, so the message must name members rather than the
        // connection's own file.
        both.execSQL(QStringLiteral("ATTACH DATABASE ? AS members"), {members});
        both.beginTransaction();
        both.execSQL(insert);
        const QString text = [&] {
            try {
                both.execSQL(QStringLiteral("INSERT INTO members.t VALUES('y')"));
            } catch (const SQLiteException &error) {
                return DatabaseTrouble::message(error);
            }
            return QString();
        }();
        EXPECT_TRUE(text.startsWith(QStringLiteral("送付履歴のファイル") + busy + members))
            << text.toStdString();
    }

    // After this overwrite the address file is plain text and no longer a database, so the next
    // calls report it as damaged.
    QFile file(address);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("住所録です。データベースではありません。");
    file.close();
    mDialogs.clearShown();
    EXPECT_EQ(dbExec(mDialogs, address, insert), 0);
    EXPECT_TRUE(mDialogs.shownTexts().value(0).startsWith(
        QStringLiteral("住所録のファイル") + damaged + address + QStringLiteral("\r\n\r\n")))
        << mDialogs.shownTexts().value(0).toStdString();
    // dbQuery throws instead of showing a dialog, so the message is built here from the caught
    // exception.
    QStringList rows;
    const QString read = [&] {
        try {
            dbQuery(rows, address, QStringLiteral("SELECT v FROM t"));
        } catch (const SQLiteException &error) {
            return DatabaseTrouble::message(error);
        }
        return QString();
    }();
    EXPECT_TRUE(read.startsWith(QStringLiteral("住所録のファイル") + damaged + address))
        << read.toStdString();
}

// A connection kept open for a batch keeps its statements prepared: a query run
// again still sees the schema and the rows as they are now, and holds no lock
// between runs.
TEST_F(AccessLayer, KeptConnectionSeesSchemaChangesAndLocksNothingBetweenRuns)
{
    SQLiteDatabase kept(path());
    kept.execSQL(QStringLiteral("CREATE TABLE t(v integer)"));
    kept.execSQL(QStringLiteral("INSERT INTO t VALUES('abc')"));
    const QString query = QStringLiteral("SELECT v FROM t");
    // In the first table the lowercase "integer" spelling returns 'abc' as stored.
    EXPECT_EQ(kept.getTable(query).fieldAsString(0), QStringLiteral("abc"));

    kept.execSQL(QStringLiteral("DROP TABLE t"));
    // The table is recreated with uppercase INTEGER, so the same query must pick up the new
    // declared type and read 'abc' as 0.
    kept.execSQL(QStringLiteral("CREATE TABLE t(v INTEGER)"));
    kept.execSQL(QStringLiteral("INSERT INTO t VALUES('abc')"));
    EXPECT_EQ(kept.getTable(query).fieldAsString(0), QStringLiteral("0"));

    // A separate write through dbExec succeeds while kept is still open, and kept then sees both
    // rows.
    EXPECT_EQ(dbExec(mDialogs, path(), QStringLiteral("INSERT INTO t VALUES(8)")), 1);
    EXPECT_EQ(kept.getTable(query).rowCount(), 2);
}

// Backup and restore copy the files, so no call may leave one open.
TEST_F(AccessLayer, NoFileStaysOpenAfterACall)
{
    // Open files are counted through the process's descriptor links under /proc/self/fd, which
    // this test requires.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    REQUIRE_RESOURCE(fds.exists(), "/proc/self/fd, to count the open files");
    const auto openCount = [&] {
        int count = 0;
        // Only descriptors pointing into the temporary directory are counted, so files held
        // elsewhere do not affect the result.
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            count += fd.symLinkTarget().startsWith(mDir.path()) ? 1 : 0;
        return count;
    };
    // The calls include successes, a failing exec and a failing query, so the error paths must
    // also leave no file open.
    dbExec(mDialogs, path(), QStringLiteral("CREATE TABLE t(v varchar(5))"));
    dbExec(mDialogs, path(), QStringLiteral("INSERT INTO t VALUES('a')"));
    dbExec(mDialogs, path(), QStringLiteral("INSERT INTO nowhere VALUES('a')"));
    queryLines(path(), QStringLiteral("SELECT v FROM t"));
    errorOf([&] { queryLines(path(), QStringLiteral("SELECT v FROM nowhere")); });
    EXPECT_EQ(openCount(), 0);
}

} // namespace
