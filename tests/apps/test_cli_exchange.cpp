/*
 * Runs the command-line tool as a child process against throwaway data homes and checks its
 * backup, restore, export and import verbs by reading back the SQLite files and CSV text they
 * leave. Each test creates the address and members databases with the schema helpers and fills
 * rows through SQLiteDatabase. It then calls runCli with XDG_DATA_HOME pointed at its temporary
 * home, so the tool works only on that test's files. Steps within a test depend on order: each run
 * reads what earlier runs wrote into the same home. Results are compared with fixed summary lines,
 * error texts, row contents and row counts.
 */
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// exitCode stays -1 when runCli gives up waiting, so a hung tool fails every exit-code assertion
// instead of passing one by accident.
struct CliResult
{
    int exitCode = -1;
    QString err;
    QString out;
};

// Copies the caller's environment and overrides only XDG_DATA_HOME, so the tool's database folder
// resolves inside dataHome. The binary path joins a compile-time macro with the tool name. A run
// that has not finished within 30 seconds returns a default CliResult; otherwise both streams are
// decoded as UTF-8.
CliResult runCli(const QString &dataHome, const QStringList &arguments)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"), arguments);
    if (!cli.waitForFinished(30000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()),
            QString::fromUtf8(cli.readAllStandardOutput())};
}

// Reads NAMAE1 from whatever row the query returns first. The tests that call it keep exactly one
// row in the table, and an empty table gives an empty string rather than a read past the end.
QString firstDestination(const QString &database)
{
    SQLiteTable table = SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
                            .getTable(QStringLiteral("SELECT NAMAE1 FROM address"));
    return table.eof() ? QString() : table.fieldAsString(0);
}

// A nightly job: back up, export, and later restore, all without a window.
TEST(CliExchange, BackupExportAndRestoreTheUsersData)
{
    QTemporaryDir home;
    QTemporaryDir files;
    const QString database = home.filePath(QStringLiteral("orvanel/database"));
    ASSERT_TRUE(QDir().mkpath(database));
    createAddressDb(database + QStringLiteral("/addressXe2.db3"));
    createMembersDb(database + QStringLiteral("/membersXe2.db3"));
    // Both statements open the database afresh and replace the whole table with a single row, so
    // afterwards the book holds exactly one destination and firstDestination reads back this name.
    const auto rename = [&](const QString &name) {
        SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
            .execSQL(QStringLiteral("DELETE FROM address"));
        SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
            .execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"), {name});
    };
    // The backups and the export capture this name; renaming the book later is what lets a restore
    // be seen.
    rename(QStringLiteral("夜の宛先"));

    // A folder that does not exist yet is made; each night's backup gets a
    // dated folder of its own inside it.
    const QString backup = files.filePath(QStringLiteral("nightly"));
    CliResult run = runCli(home.path(), {QStringLiteral("backup"), backup});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("orvanel-cli backup")));
    // A second backup into the same folder must add a second dated folder rather than overwrite
    // the first, hence exactly two entries below.
    run = runCli(home.path(), {QStringLiteral("backup"), backup});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList nights = QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(nights.size(), 2);
    for (const QString &night : nights)
        EXPECT_TRUE(night.startsWith(QStringLiteral("orvanel-backup-"))) << night.toStdString();

    const QString destinations = files.filePath(QStringLiteral("destinations.csv"));
    const QString senders = files.filePath(QStringLiteral("senders.csv"));
    // The destinations file is decoded as windows-31j. The expected tail follows a preceding CRLF,
    // so it is the last line: the quoted name, seven empty quoted fields and a trailing comma,
    // ending in CRLF.
    run = runCli(home.path(), {QStringLiteral("export"), QStringLiteral("--edition"),
                               QStringLiteral("20"), destinations, senders});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(destinations);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QStringDecoder("windows-31j").decode(file.readAll());
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("\r\n\"夜の宛先\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n")));
    EXPECT_TRUE(QFile::exists(senders));

    // The book changes after the backups, so only a working restore brings the night name back.
    rename(QStringLiteral("昼の宛先"));
    // Restore is given the parent folder that holds both dated backups; both of them hold the
    // night name, so either one satisfies the check.
    run = runCli(home.path(), {QStringLiteral("restore"), backup});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(firstDestination(database), QStringLiteral("夜の宛先"));

    // A folder that does not exist must exit 1 with the database-not-found message and leave the
    // current book as it was, which the unchanged name confirms.
    run = runCli(home.path(), {QStringLiteral("restore"), files.filePath(QStringLiteral("none"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("データベースファイルが見つかりません。")));
    EXPECT_EQ(firstDestination(database), QStringLiteral("夜の宛先"));
}

// A shop's script: the export of one installation imports into another
// unchanged, and a file with a row the import refuses stores nothing.
TEST(CliExchange, ImportTakesTheExportBackAndRefusesBadRowsWithReasons)
{
    QTemporaryDir from;
    QTemporaryDir to;
    QTemporaryDir files;
    const QString source = from.filePath(QStringLiteral("orvanel/database"));
    ASSERT_TRUE(QDir().mkpath(source));
    createAddressDb(source + QStringLiteral("/addressXe2.db3"));
    createMembersDb(source + QStringLiteral("/membersXe2.db3"));
    // A single '|'-joined string seeds the insert and is also the expected import result. It
    // carries an apostrophe, embedded double quotes and a postal code with a leading zero, all of
    // which must survive CSV quoting both ways.
    const QString row =
        QStringLiteral("O'Hara \"Q\"|様|0100005|秋田県|秋田市|1-1|A棟|018-123-4567");
    SQLiteDatabase(source + QStringLiteral("/addressXe2.db3"))
        .execSQL(QStringLiteral("INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,"
                                "BUILDING,TEL) VALUES(?,?,?,?,?,?,?,?)"),
                 [&] {
                     QVariantList values;
                     for (const QString &v : row.split(u'|'))
                         values.append(v);
                     return values;
                 }());
    const QString csv = files.filePath(QStringLiteral("d.csv"));
    CliResult run =
        runCli(from.path(), {QStringLiteral("export"), QStringLiteral("--edition"),
                             QStringLiteral("20"), csv, files.filePath(QStringLiteral("s.csv"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // The target home has no databases created beforehand; the query below opens the address
    // database there, so the import must have made it.
    run = runCli(to.path(), {QStringLiteral("import"), QStringLiteral("--edition"),
                             QStringLiteral("20"), csv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    SQLiteTable imported =
        SQLiteDatabase(to.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
            .getTable(QStringLiteral("SELECT NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING,"
                                     "TEL FROM address"));
    // Only the first row is read. The target was empty before this import, so that row is the one
    // just imported.
    QStringList values;
    for (int column = 0; column < imported.colCount(); ++column)
        values.append(imported.fieldAsString(column));
    // Joining with '|' must give back the source string exactly, or a field was altered by the
    // round trip.
    EXPECT_EQ(values.join(u'|'), row);

    QFile bad(files.filePath(QStringLiteral("bad.csv")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A two-column header, a valid row, and a third line whose quoted name contains a comma,
    // written as UTF-8 with LF endings.
    bad.write(QStringLiteral("名前1,番地\n新しい人,1-1\n\"長い, 名前\",2-2\n").toUtf8());
    bad.close();
    // The preset passed by --preset maps columns by their header names. Row 3 is refused with its
    // reason on standard error and exit code 1.
    run = runCli(to.path(),
                 {QStringLiteral("import"), QStringLiteral("--edition"), QStringLiteral("20"),
                  bad.fileName(), QStringLiteral("--preset"), QStringLiteral("見出し名")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("row 3: 名前1に「,」があります")))
        << run.err.toStdString();
    // One row is the count left by the earlier import. bad.csv's valid row 2 was not stored
    // either, so a refused row stops the whole file.
    EXPECT_EQ(SQLiteDatabase(to.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
                  .getTable(QStringLiteral("SELECT count(*) FROM address"))
                  .fieldAsString(0),
              QStringLiteral("1"));
}

// Lists the home's address rows in ID order, each as eight columns joined by '|', so books compare
// row by row in insertion order.
QStringList addressRows(const QString &home)
{
    QStringList rows;
    SQLiteDatabase db(home + QStringLiteral("/orvanel/database/addressXe2.db3"));
    for (SQLiteTable t = db.getTable(QStringLiteral("SELECT NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,"
                                                    "LOCATION,BUILDING,TEL FROM address "
                                                    "ORDER BY ID"));
         !t.eof(); t.next()) {
        QStringList values;
        for (int column = 0; column < t.colCount(); ++column)
            values.append(t.fieldAsString(column));
        rows.append(values.join(u'|'));
    }
    return rows;
}

// One name at three addresses, names beyond Shift_JIS and values a spreadsheet
// would run as formulas: the export imports into an empty book as the same
// destinations, again as nothing new, and the same people written with other
// spacing, hyphens or digit widths find their destinations.
TEST(CliExchange, AnExportImportsBackPersonByPersonAndTheSummaryCountsEveryRow)
{
    QTemporaryDir from;
    QTemporaryDir to;
    QTemporaryDir files;
    const QString source = from.filePath(QStringLiteral("orvanel/database"));
    ASSERT_TRUE(QDir().mkpath(source));
    createAddressDb(source + QStringLiteral("/addressXe2.db3"));
    createMembersDb(source + QStringLiteral("/membersXe2.db3"));
    // The same person at three addresses, plus rows whose values begin with '=', '@', '+' or '-';
    // all must return unchanged through the CSV.
    const QStringList book{
        "小林|由美|1000005|東京都|千代田区|1-1||03-1111-1111",
        "小林|由美|5300001|大阪府|大阪市北区|2-2||06-2222-2222",
        "小林|由美|9800811|宮城県|仙台市青葉区|3-3|A棟|022-333-3333",
        "𠮷野家|本店|1000005|東京都|千代田区|丸の内1-1||",
        "髙橋|一郎|0100005|秋田県|秋田市|4-4||",
        "=1+2|@home|1000001|東京都|港区|+3|-1|",
    };
    {
        SQLiteDatabase db(source + QStringLiteral("/addressXe2.db3"));
        for (const QString &row : book) {
            const QStringList values = row.split(u'|');
            // The list's iterators build one QVariant per column, binding the eight placeholders
            // in order.
            db.execSQL(QStringLiteral("INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,"
                                      "LOCATION,BUILDING,TEL) VALUES(?,?,?,?,?,?,?,?)"),
                       QVariantList(values.begin(), values.end()));
        }
    }
    const QString csv = files.filePath(QStringLiteral("d.csv"));
    CliResult run =
        runCli(from.path(), {QStringLiteral("export"), QStringLiteral("--edition"),
                             QStringLiteral("20"), csv, files.filePath(QStringLiteral("s.csv"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // For this book the export must announce on standard error that it chose UTF-8 with a BOM.
    EXPECT_TRUE(run.err.contains(QStringLiteral("UTF-8（BOM付き）"))) << run.err.toStdString();

    const QString variants = files.filePath(QStringLiteral("variants.csv"));
    QFile file(variants);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Rows 1–3 are book rows written differently: a trailing space, a hyphenated postal code, a
    // full-width street, prefecture and city in one column, a long-vowel mark for a hyphen. Row 4
    // changes only the postal code, so it must become a new destination.
    file.write(QStringLiteral("名前1,名前2,郵便番号,都道府県,市区,番地,建物,電話番号\n"
                              "小林 ,由美,100-0005,東京都,千代田区,１－１,,\n"
                              "𠮷野家,本店,1000005,東京都千代田区,,丸の内 1-1,,\n"
                              "髙橋,一郎,010-0005,秋田県,秋田市,4ー4,,\n"
                              "小林,由美,1000006,東京都,千代田区,1-1,,\n")
                   .toUtf8());
    file.close();

    // The three imports run in order into the same home, and bookSize is the row count after each
    // one. The first adds 6. The same file again matches all 6 and adds none. The variant file
    // matches 3 rows and adds 1, making 7.
    const struct
    {
        QString file;
        const char *summary;
        int bookSize;
    } imports[] = {
        {csv, "6 rows (0 mended): 6 destinations added, 0 rows found their destination", 6},
        {csv, "6 rows (0 mended): 0 destinations added, 6 rows found their destination", 6},
        {variants, "4 rows (0 mended): 1 destinations added, 3 rows found their destination", 7},
    };
    for (const auto &step : imports) {
        SCOPED_TRACE(step.summary);
        run = runCli(to.path(), {QStringLiteral("import"), QStringLiteral("--edition"),
                                 QStringLiteral("20"), step.file});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // startsWith is used because more output may follow the summary line.
        EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(step.summary))) << run.out.toStdString();
        EXPECT_EQ(addressRows(to.path()).size(), step.bookSize);
    }
    // The first six rows, in ID order, must still equal the source book, so neither the repeated
    // import nor the variants rewrote them.
    EXPECT_EQ(addressRows(to.path()).mid(0, 6), book);
}

// An online shop's order export, one row per item, imported from a script.
TEST(CliExchange, AShopsOrderExportImportsOneDestinationPerOrder)
{
    QTemporaryDir home;
    QTemporaryDir files;
    QFile orders(files.filePath(QStringLiteral("orders_export.csv")));
    ASSERT_TRUE(orders.open(QIODevice::WriteOnly));
    // Order #1001 spans two rows, the second carrying only an item with empty shipping fields. The
    // zip has a leading apostrophe, the province is a code, and the phone is in international
    // form.
    orders.write(QStringLiteral("Name,Total,Lineitem name,Shipping Name,Shipping Address1,"
                                "Shipping City,Shipping Zip,Shipping Province,Shipping Phone\n"
                                "#1001,3300,湯呑み,佐藤 花子,梅田1-1,大阪市北区,'530-0001,JP-27,"
                                "+81 6-1234-5678\n"
                                "#1001,,急須,,,,,,\n"
                                "#1002,1100,箸,山田 太郎,丸の内1-1,千代田区,100-0005,JP-13,\n")
                     .toUtf8());
    orders.close();
    const CliResult run = runCli(
        home.path(), {QStringLiteral("import"), QStringLiteral("--edition"), QStringLiteral("40"),
                      orders.fileName(), QStringLiteral("--preset"), QStringLiteral("shopify")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Three rows yield two destinations because the item-only row is merged into #1001 rather than
    // added.
    EXPECT_TRUE(run.out.startsWith(
        QStringLiteral("3 rows (2 mended): 2 destinations added, 0 rows found their destination, "
                       "1 merged into their order")))
        << run.out.toStdString();
    const SQLiteTable imported =
        SQLiteDatabase(home.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
            .getTable(QStringLiteral("SELECT NAMAE1,ZIPCODE,AREA,CITY,TEL FROM address "
                                     "ORDER BY NAMAE1"));
    ASSERT_EQ(imported.rowCount(), 2);
    QStringList first;
    for (int column = 0; column < imported.colCount(); ++column)
        first.append(imported.fieldAsString(column));
    // Sorted by NAMAE1, the first row is the #1001 buyer. Its zip is stored as bare digits, the
    // province code as a prefecture name, and the phone in domestic form.
    EXPECT_EQ(first.join(u'|'), QStringLiteral("佐藤 花子|5300001|大阪府|大阪市北区|06-1234-5678"));
}

} // namespace
