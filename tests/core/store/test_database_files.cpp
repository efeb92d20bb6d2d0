/*
 * Checks how the two application database files are built and how they are prepared at start-up.
 * The schema tests create each file with createAddressDb or createMembersDb in a temporary folder.
 * They then compare the CREATE texts SQLite keeps in sqlite_master, the seeded rows, and how
 * primary keys and existing tables behave. The DatabaseFilesPreparation fixture lays out an
 * install folder and a database folder, calls DatabaseFiles::prepare and looks at which files it
 * creates, copies, rebuilds or leaves as they were. Query results are compared as queryLines
 * lines, in which each field is followed by a semicolon.
 */
#include "StoreTestHelpers.h"

#include "app/AppFolders.h"
#include "app/ScriptedDialogs.h"
#include "store/DatabaseFiles.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Lists each table as its name and stored CREATE text, leaving out the sqlite_sequence table that
// SQLite adds for AUTOINCREMENT. Ordering by rowid gives the tables in the order they were
// created, so comparing these lines also checks creation order.
QStringList tableTexts(const QString &path)
{
    return queryLines(path, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' "
                                           "AND name <> 'sqlite_sequence' ORDER BY rowid"));
}

// Builds one expected tableTexts line in the same shape as queryLines output; for example,
// line("items", sql) gives "items;sql;".
QString line(const QString &name, const QString &creation)
{
    return name + u';' + creation + u';';
}

TEST(DatabaseSchema, AddressFileHoldsTheTablesAndSampleSenders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("addressXe2.db3"));
    // No file exists at this path yet, so both tables and the sample rows come from
    // createAddressDb alone.
    createAddressDb(path);

    // The CREATE texts are compared character for character, including spacing such as "VARCHAR
    // (40)" and the double space before integer, because SQLite stores the statement as it was
    // written.
    EXPECT_EQ(
        tableTexts(path),
        (QStringList{
            line(
                QStringLiteral("address"),
                QStringLiteral(
                    "CREATE TABLE address(ID INTEGER PRIMARY KEY AUTOINCREMENT,KIND INTEGER,NAMAE1 "
                    "VARCHAR (40),furigana1 varchar(40),namae2 varchar(40),furigana2 varchar(40),"
                    "birth date,zipcode varchar(7),area varchar(20),city varchar(60),location "
                    "varchar(60),building varchar(60),tel varchar(15),fax varchar(15),keitai "
                    "varchar(15),email varchar(60),imail varchar(60),url varchar(60),works "
                    "varchar(40),schoo varchar(40),keisho varchar(10),sex integer,club "
                    "varchar(40),class varchar(20),admission date,lastuse date,userid "
                    "varchar(10),passwd varchar(12),companyid  integer,tagchr1 "
                    "varchar(30),tagchr2 varchar(30),tagchr3 varchar(60),tagchr4 "
                    "varchar(60),tagint1 integer,tagint2 integer,tagint3 integer,tagint4 "
                    "integer,point1 integer,point2 integer,notes varchar(200))")),
            line(QStringLiteral("company"),
                 QStringLiteral(
                     "CREATE TABLE company(ID INTEGER PRIMARY KEY AUTOINCREMENT,NAMAE1 VARCHAR "
                     "(60) ,NAMAE2 VARCHAR (60) ,ZIPCODE VARCHAR(7),area varchar(20),city "
                     "varchar(60),location varchar(60),building varchar(60),tel "
                     "varchar(15),fax varchar(15),keitai varchar(15),email varchar(60),imail "
                     "varchar(60),url varchar(60),works varchar(40),tagchr1 varchar(30),tagchr2 "
                     "varchar(30),tagchr3 varchar(30),tagchr4 varchar(30))")),
        }));

    // The four sample companies have IDs 1 to 4 and an empty NAMAE2.
    EXPECT_EQ(
        queryLines(path, QStringLiteral("SELECT ID, NAMAE1, NAMAE2 FROM company ORDER BY ID")),
        (QStringList{QStringLiteral("1;会社名1;;"), QStringLiteral("2;会社名2;;"),
                     QStringLiteral("3;会社名3;;"), QStringLiteral("4;会社名4;;")}));
    // An empty address table is also why sqlite_sequence below holds a single row: SQLite adds a
    // row there for a table only after its first AUTOINCREMENT insert.
    EXPECT_EQ(queryLines(path, QStringLiteral("SELECT count(*) FROM address")),
              QStringList{QStringLiteral("0;")});
    // The destination dialog finds a new destination's ID in the second row.
    EXPECT_EQ(queryLines(path, QStringLiteral("SELECT name, seq FROM sqlite_sequence")),
              QStringList{QStringLiteral("company;4;")});
}

TEST(DatabaseSchema, MembersFileHoldsFiveEmptyTablesInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("membersXe2.db3"));
    createMembersDb(path);

    // The five tables are expected in this creation order, and their CREATE texts keep their tabs
    // and double tabs exactly as stored.
    const QStringList expected{
        line(QStringLiteral("ordersheet"),
             QStringLiteral(
                 "CREATE TABLE ordersheet(order_id VARCHAR(10) PRIMARY KEY,orderdate date,kind "
                 "integer,userid varchar(20),namae1 varchar(20),furigana1 varchar(20),namae2 "
                 "varchar(20),furigana2 varchar(20),zipcode \tvarchar(7),area\tvarchar(20),"
                 "city\tvarchar(60),location\tvarchar(60),building\tvarchar(60),tel\tvarchar(15),"
                 "email\t\tvarchar(60),snamae1 varchar(20),sfurigana1 varchar(20),snamae2 "
                 "varchar(20),sfurigana2 varchar(20),szipcode \tvarchar(7),sarea\tvarchar(20),"
                 "scity\tvarchar(60),slocation\tvarchar(60),sbuilding\tvarchar(60),stel\tvarchar("
                 "15),semail\t\tvarchar(60),uriage integer,pay integer,paydate date,paykind "
                 "integer,paynotes \tvarchar(100),itemname1 varchar(80),itemname2 "
                 "varchar(80),itemname3 varchar(80),itemname4 varchar(80),itemname5 "
                 "varchar(80),arrivedate varchar(20),timeselect varchar(20),daibiki "
                 "integer,charge integer,hoken integer,tagchr1\tvarchar(30),tagchr2\tvarchar(30),"
                 "tagchr3\tvarchar(60),tagchr4\tvarchar(60),tagint1\tinteger,tagint2\tinteger,"
                 "tagint3\tinteger,tagint4\tinteger,lastdate date,notes varchar(100))")),
        line(QStringLiteral("sender"),
             QStringLiteral(
                 "CREATE TABLE sender(ID INTEGER PRIMARY KEY AUTOINCREMENT,orderid "
                 "varchar(15),senderdate date,kind integer,userid varchar(20),namae1 "
                 "varchar(20),furigana1 varchar(20),namae2 varchar(20),furigana2 "
                 "varchar(20),zipcode \tvarchar(7),address1\tvarchar(80),address2\tvarchar(80),"
                 "address3\tvarchar(80),tel\tvarchar(15),uriage integer,itemname1 "
                 "varchar(80),itemname2 varchar(80),itemname3 varchar(80),itemname4 "
                 "varchar(80),itemname5 varchar(80),arrivedate varchar(20),timeselect "
                 "varchar(20),number varchar(20),daibiki integer,num integer,kg integer,charge "
                 "integer,hoken integer,notes varchar(80),snamae1 varchar(20),szipcode "
                 "\tvarchar(7),saddress1\tvarchar(80),saddress2\tvarchar(80),stel\tvarchar(15),"
                 "sfax\tvarchar(15),snumber1\tvarchar(10),snumber2\tvarchar(10),snumber3\tvarchar("
                 "10),paynotes varchar(100))")),
        line(QStringLiteral("orderitem"),
             QStringLiteral(
                 "CREATE TABLE orderitem(ID INTEGER PRIMARY KEY AUTOINCREMENT,orderid "
                 "varchar(15) not null,orderdate date,orderkind integer,userid "
                 "varchar(20),itemcode varchar(20),itemkind varchar(20),itemname "
                 "varchar(80),itemmany integer,itemmuch integer,itemci varchar(6),senderkind "
                 "integer,sendernumber varchar(20),sendernotes varchar(80),tagchr1\tvarchar(30),"
                 "tagchr2\tvarchar(30),tagint1\tinteger,tagint2\tinteger)")),
        line(QStringLiteral("items"),
             QStringLiteral("CREATE TABLE items(ID INTEGER PRIMARY KEY AUTOINCREMENT,code "
                            "varchar(20),kind varchar(60),namae varchar(60),ci varchar(6),much1 "
                            "integer,much2 integer,much3 integer,notes varchar(80))")),
        line(QStringLiteral("memberitem"),
             QStringLiteral(
                 "CREATE TABLE memberitem(userid integer,kind integer,companyID integer,uriage "
                 "integer,itemname1 varchar(80),itemname2 varchar(80),itemname3 "
                 "varchar(80),itemname4 varchar(80),itemname5 varchar(80),arrivedate "
                 "varchar(20),timeselect varchar(20),daibiki integer,num integer,kg "
                 "integer,charge integer,hoken integer,notes varchar(80),primary "
                 "key(userid,kind))")),
    };
    EXPECT_EQ(tableTexts(path), expected);
    // Each table is counted separately, so a failure names the table that unexpectedly holds rows.
    for (const char *table : {"ordersheet", "sender", "orderitem", "items", "memberitem"})
        EXPECT_EQ(queryLines(path, QStringLiteral("SELECT count(*) FROM %1").arg(table)),
                  QStringList{QStringLiteral("0;")})
            << table;
}

TEST(DatabaseSchema, MemberitemTakesOneRowPerDestinationAndEdition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("membersXe2.db3"));
    createMembersDb(path);
    ScriptedDialogs dialogs;
    // memberitem's primary key is the pair (userid, kind), so one userid may appear once for each
    // kind.
    const QString insert =
        QStringLiteral("INSERT INTO memberitem(userid,kind,uriage) VALUES(?,?,?)");

    // dbExec gives 1 for a successful insert and shows no dialog.
    EXPECT_EQ(dbExec(dialogs, path, insert,
                     {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("5")}),
              1);
    // The same userid with another kind is accepted, and the empty QString leaves uriage empty, as
    // the final query shows.
    EXPECT_EQ(dbExec(dialogs, path, insert, {QStringLiteral("1"), QStringLiteral("40"), QString()}),
              1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Repeating (1, 30) breaks the primary key. dbExec then gives 0 instead of throwing and shows
    // one dialog whose text is ERROR.
    EXPECT_EQ(dbExec(dialogs, path, insert,
                     {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("7")}),
              0);
    EXPECT_EQ(dialogs.shownTexts(), QStringList{QStringLiteral("ERROR")});

    // The rejected insert changed nothing: the first (1, 30) row still has uriage 5.
    EXPECT_EQ(queryLines(path, QStringLiteral(
                                   "SELECT userid, kind, uriage FROM memberitem ORDER BY kind")),
              (QStringList{QStringLiteral("1;30;5;"), QStringLiteral("1;40;;")}));
}

TEST(DatabaseSchema, ExistingTablesAreLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("addressXe2.db3"));
    // A company table with a different layout exists before createAddressDb runs.
    SQLiteDatabase(path).execSQL(QStringLiteral("CREATE TABLE company(ID INTEGER, NAMAE1 text)"));
    createAddressDb(path);
    // company stays empty, so the sample companies go only into a company table that
    // createAddressDb makes itself, while the missing address table is still created.
    EXPECT_EQ(queryLines(path, QStringLiteral("SELECT count(*) FROM company")),
              QStringList{QStringLiteral("0;")});
    EXPECT_EQ(queryLines(path, QStringLiteral("SELECT count(*) FROM address")),
              QStringList{QStringLiteral("0;")});
}

TEST(DatabaseSchema, CreationErrorsReachTheCaller)
{
    QTemporaryDir dir;
    // The folder named missing is never made, so SQLite cannot create the file there.
    const QString path = dir.filePath(QStringLiteral("missing/addressXe2.db3"));
    // Each creator lets the failure reach the caller as an SQLiteException.
    EXPECT_THROW(createAddressDb(path), SQLiteException);
    EXPECT_THROW(createMembersDb(path), SQLiteException);
}

class DatabaseFilesPreparation : public ::testing::Test
{
protected:
    // Gives prepare a fresh install folder with an empty databaseXe2 subfolder and an empty
    // database folder. The tests then use the AppFolders path helpers for the files inside them.
    void SetUp() override
    {
        mFolders.install = mDir.filePath(QStringLiteral("install"));
        mFolders.database = mDir.filePath(QStringLiteral("database"));
        QDir().mkpath(mFolders.install + QStringLiteral("/databaseXe2"));
        QDir().mkpath(mFolders.database);
    }
    // Returns the single count line, such as "4;", or an empty string if the query gave no line,
    // since QStringList::value(0) falls back to a default-constructed QString.
    static QString count(const QString &path, const QString &table)
    {
        return queryLines(path, QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0);
    }

    QTemporaryDir mDir;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
};

TEST_F(DatabaseFilesPreparation, CreatesMissingFilesAndReportsMissingPostalCodes)
{
    // With both folders empty, prepare builds the address and members files and reports the
    // postal-code file as missing instead of creating one.
    const DatabaseFiles::Status status = DatabaseFiles::prepare(mFolders);
    EXPECT_TRUE(status.zipDbMissing);
    EXPECT_FALSE(QFile::exists(mFolders.zipDbPath()));
    // The new address file carries the four sample companies.
    EXPECT_EQ(count(mFolders.addressDbPath(), QStringLiteral("company")), QStringLiteral("4;"));
    EXPECT_EQ(count(mFolders.membersDbPath(), QStringLiteral("memberitem")), QStringLiteral("0;"));
}

TEST_F(DatabaseFilesPreparation, CopiesThePostalCodeFileFromTheInstallFolder)
{
    // A file with an empty zipcode table in the install folder is enough for prepare to copy.
    SQLiteDatabase(mFolders.installZipDb())
        .execSQL(QStringLiteral("CREATE TABLE zipcode(ZIP_CODE VARCHAR (7))"));
    EXPECT_FALSE(DatabaseFiles::prepare(mFolders).zipDbMissing);
    // Finding the zipcode table at zipDbPath shows that the install folder's file was copied
    // there.
    EXPECT_EQ(count(mFolders.zipDbPath(), QStringLiteral("zipcode")), QStringLiteral("0;"));
}

TEST_F(DatabaseFilesPreparation, ExistingFilesAreUsedAsTheyAre)
{
    // An address file without company stays so; the members file alone is created.
    SQLiteDatabase(mFolders.addressDbPath())
        .execSQL(QStringLiteral("CREATE TABLE address(ID INTEGER PRIMARY KEY, NAMAE1 text)"));
    // ASSERT stops the test if the setup row cannot be written, because the counts below depend on
    // it.
    ASSERT_EQ(dbExec(mDialogs, mFolders.addressDbPath(),
                     QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"),
                     {QStringLiteral("山田")}),
              1);
    // A postal-code file already in the database folder counts as present, whatever tables it
    // holds.
    SQLiteDatabase(mFolders.zipDbPath()).execSQL(QStringLiteral("CREATE TABLE mine(v text)"));

    // zipDbMissing is false because the database folder already has a postal-code file, even
    // though the install folder holds none.
    EXPECT_FALSE(DatabaseFiles::prepare(mFolders).zipDbMissing);
    // Only the address table exists afterwards: prepare adds no company table to an address file
    // that already has tables, and the row written above is kept.
    EXPECT_EQ(queryLines(mFolders.addressDbPath(),
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")),
              QStringList{QStringLiteral("address;")});
    EXPECT_EQ(count(mFolders.addressDbPath(), QStringLiteral("address")), QStringLiteral("1;"));
    // The postal-code file still holds only its own table, so it was not overwritten. Only the
    // absent members file is built, with all five tables.
    EXPECT_EQ(count(mFolders.zipDbPath(), QStringLiteral("mine")), QStringLiteral("0;"));
    EXPECT_EQ(tableTexts(mFolders.membersDbPath()).size(), 5);
}

TEST_F(DatabaseFilesPreparation, AFileLeftWithoutTablesByAnInterruptedFirstStartIsRebuilt)
{
    // Writes raw bytes over a file. An ASSERT inside a lambda returns only from the lambda, so a
    // failed open skips just that one write.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const struct
    {
        const char *name;
        std::function<void(const QString &)> leave;
    } cases[] = {
        {"zero length", [&](const QString &path) { write(path, {}); }},
        {"zero length with a journal beside",
         [&](const QString &path) {
             write(path, {});
             write(path + QStringLiteral("-journal"), QByteArray(512, '\0'));
         }},
        {"a database without tables",
         [](const QString &path) {
             SQLiteDatabase(path).execSQL(QStringLiteral("PRAGMA user_version = 3"));
         }},
    };
    // Removing both files first keeps each case independent of the files that the previous case
    // rebuilt.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(mFolders.addressDbPath());
        QFile::remove(mFolders.membersDbPath());
        c.leave(mFolders.addressDbPath());
        c.leave(mFolders.membersDbPath());
        // In all three cases prepare treats a file without tables like a missing one and builds it
        // with the sample companies and the five member tables.
        DatabaseFiles::prepare(mFolders);
        EXPECT_EQ(count(mFolders.addressDbPath(), QStringLiteral("company")), QStringLiteral("4;"));
        EXPECT_EQ(tableTexts(mFolders.membersDbPath()).size(), 5);
    }

    // A file SQLite cannot read is damage to restore, never something to overwrite.
    write(mFolders.addressDbPath(), "住所録です");
    // These bytes are not an SQLite file. prepare must not throw on them, and reading the raw
    // bytes back shows they were kept exactly.
    EXPECT_NO_THROW(DatabaseFiles::prepare(mFolders));
    QFile file(mFolders.addressDbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("住所録です"));
}

} // namespace
