#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int exitCode = -1;
    QString err;
    QString out;
};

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
    const auto rename = [&](const QString &name) {
        SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
            .execSQL(QStringLiteral("DELETE FROM address"));
        SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
            .execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"), {name});
    };
    rename(QStringLiteral("夜の宛先"));

    const QString backup = files.filePath(QStringLiteral("nightly"));
    ASSERT_TRUE(QDir().mkpath(backup));
    CliResult run = runCli(home.path(), {QStringLiteral("backup"), backup});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("orvanel-cli backup")));
    run = runCli(home.path(), {QStringLiteral("backup"), backup});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("指定されたファイルは既に存在します")));

    const QString destinations = files.filePath(QStringLiteral("destinations.csv"));
    const QString senders = files.filePath(QStringLiteral("senders.csv"));
    run = runCli(home.path(), {QStringLiteral("export"), QStringLiteral("--edition"),
                               QStringLiteral("20"), destinations, senders});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(destinations);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QStringDecoder("windows-31j").decode(file.readAll());
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("\r\n\"夜の宛先\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n")));
    EXPECT_TRUE(QFile::exists(senders));

    rename(QStringLiteral("昼の宛先"));
    run = runCli(home.path(), {QStringLiteral("restore"), backup});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(firstDestination(database), QStringLiteral("夜の宛先"));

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

    run = runCli(to.path(), {QStringLiteral("import"), QStringLiteral("--edition"),
                             QStringLiteral("20"), csv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    SQLiteTable imported =
        SQLiteDatabase(to.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
            .getTable(QStringLiteral("SELECT NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING,"
                                     "TEL FROM address"));
    QStringList values;
    for (int column = 0; column < imported.colCount(); ++column)
        values.append(imported.fieldAsString(column));
    EXPECT_EQ(values.join(u'|'), row);

    QFile bad(files.filePath(QStringLiteral("bad.csv")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QStringLiteral("名前1,番地\n新しい人,1-1\n\"長い, 名前\",2-2\n").toUtf8());
    bad.close();
    run = runCli(to.path(),
                 {QStringLiteral("import"), QStringLiteral("--edition"), QStringLiteral("20"),
                  bad.fileName(), QStringLiteral("--preset"), QStringLiteral("見出し名")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("row 3: 名前1に「,」があります")))
        << run.err.toStdString();
    EXPECT_EQ(SQLiteDatabase(to.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
                  .getTable(QStringLiteral("SELECT count(*) FROM address"))
                  .fieldAsString(0),
              QStringLiteral("1"));
}

// An online shop's order export, one row per item, imported from a script.
TEST(CliExchange, AShopsOrderExportImportsOneDestinationPerOrder)
{
    QTemporaryDir home;
    QTemporaryDir files;
    QFile orders(files.filePath(QStringLiteral("orders_export.csv")));
    ASSERT_TRUE(orders.open(QIODevice::WriteOnly));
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
    EXPECT_TRUE(run.out.startsWith(
        QStringLiteral("3 rows (2 mended, 1 merged into their order): 2 destinations added")))
        << run.out.toStdString();
    const SQLiteTable imported =
        SQLiteDatabase(home.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
            .getTable(QStringLiteral("SELECT NAMAE1,ZIPCODE,AREA,CITY,TEL FROM address "
                                     "ORDER BY NAMAE1"));
    ASSERT_EQ(imported.rowCount(), 2);
    QStringList first;
    for (int column = 0; column < imported.colCount(); ++column)
        first.append(imported.fieldAsString(column));
    EXPECT_EQ(first.join(u'|'), QStringLiteral("佐藤 花子|5300001|大阪府|大阪市北区|06-1234-5678"));
}

} // namespace
