/*
 * Runs the command-line tool as a child process and walks shop order files through the order book:
 * import, listing, printing to PDF, recording slip numbers and writing a shop's confirmation file.
 * CliOrderBook owns two temporary directories, one as the data home passed through XDG_DATA_HOME
 * and one for files the test writes, and run() inserts the edition option after the verb of every
 * call. CliOrdersTest repeats one round trip for each Shop entry; orders move from new to printed
 * to numbered to reported, and each step depends on the earlier ones in the same home. A second
 * test prints an order whose destination was deleted.
 */
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int exitCode = -1;
    QString err;
    QString out;
};

// One parameter row: the preset id, the fixture's file name, its three order numbers in listing
// order, and the expected confirmation fixture.
struct Shop
{
    const char *id;
    const char *file;
    QStringList numbers;      // the shop's numbers of its three orders
    const char *confirmation; // the expected confirmation file; null where none is published
};

// GoogleTest calls this to show a parameter in failure messages; only the id is printed.
void PrintTo(const Shop &shop, std::ostream *out)
{
    *out << shop.id;
}

// The round trip expects each fixture to give four rows, one merged into its order, and three
// orders.
const Shop Shops[] = {
    {"amazon",
     "amazon.txt",
     {"249-1111111-1111111", "249-2222222-2222222", "249-3333333-3333333"},
     "confirm-amazon.txt"},
    {"shopify", "shopify.csv", {"#1001", "#1002", "#1003"}, nullptr},
    {"eccube", "eccube.csv", {"501", "502", "503"}, "confirm-eccube.csv"},
    {"rakuten",
     "rakuten.csv",
     {"123456-20261201-0000001", "123456-20261201-0000002", "123456-20261201-0000003"},
     nullptr},
    {"yahoo", "yahoo.csv", {"store-10001", "store-10002", "store-10003"}, "confirm-yahoo.csv"},
};

// Fixtures sit in an orders subfolder of a compile-time fixture folder.
QString fixture(const QString &name)
{
    return QStringLiteral(ORVANEL_FIXTURES "/orders/") + name;
}

// An unreadable file gives an empty array, so a missing output compares unequal to a non-empty
// fixture instead of stopping the test.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CliOrderBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(mFiles.isValid());
    }

    // arguments is taken by value so the edition option can go at indexes 1 and 2, right after the
    // verb. Every call must therefore begin with a verb. A run still going after 60 seconds
    // returns a default CliResult with exitCode -1.
    CliResult run(QStringList arguments)
    {
        arguments.insert(1, QStringLiteral("--edition"));
        arguments.insert(2, QStringLiteral("30"));
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"), arguments);
        if (!cli.waitForFinished(60000))
            return {};
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()),
                QString::fromUtf8(cli.readAllStandardOutput())};
    }

    // Empty content writes nothing and only returns the path, which is how output files such as
    // PDFs are named for the tool to create.
    QString file(const QString &name, const QByteArray &content = {})
    {
        const QString path = mFiles.filePath(name);
        if (!content.isEmpty()) {
            QFile out(path);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        return path;
    }

    QString members() const
    {
        return mHome.filePath(QStringLiteral("orvanel/database/membersXe2.db3"));
    }

    // Each row of the members database query comes back as its columns joined by '|'.
    QStringList query(const QString &sql)
    {
        QStringList result;
        SQLiteDatabase db(members());
        for (SQLiteTable table = db.getTable(sql); !table.eof(); table.next()) {
            QStringList values;
            for (int column = 0; column < table.colCount(); ++column)
                values.append(table.fieldAsString(column));
            result.append(values.join(u'|'));
        }
        return result;
    }

    // "ORDER\tSHOP\tSTATE\tDESTINATION\tSLIP" lines of the orders verb.
    QStringList orders(const QStringList &options = {})
    {
        const CliResult listed = run(QStringList{QStringLiteral("orders")} + options);
        EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
        // SkipEmptyParts drops the empty piece after the final newline, so an empty listing is an
        // empty list.
        return listed.out.split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir mHome;
    QTemporaryDir mFiles;
};

class CliOrdersTest : public CliOrderBook, public ::testing::WithParamInterface<Shop>
{};

// Import, print, read slips, confirm: the order book's round trip through the command line.
TEST_P(CliOrdersTest, RoundTrip)
{
    const Shop &shop = GetParam();
    const QString id = QString::fromLatin1(shop.id);
    const QStringList &n = shop.numbers;
    // The shop's file is known by its columns, though the last mapping was made for another file.
    const QString conf = mHome.filePath(QStringLiteral("orvanel/vindra_xe2/conf"));
    ASSERT_TRUE(QDir().mkpath(conf));
    {
        QFile remembered(conf + QStringLiteral("/csvImportMapping.txt"));
        ASSERT_TRUE(remembered.open(QIODevice::WriteOnly));
        remembered.write("見出し=1\n名前1=2\n");
    }
    CliResult result = run({QStringLiteral("import"), fixture(QString::fromLatin1(shop.file))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(u"4 rows (0 mended): 3 destinations added, 0 rows found "
                                      "their destination, 1 merged into their order"_qs))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("orders of %1: 3 added").arg(id)))
        << result.out.toStdString();
    // All three orders are new, take destination IDs 1 to 3 in order, and have no slip yet.
    EXPECT_EQ(orders(), (QStringList{n[0] + u'\t' + id + u"\tnew\t1\t"_qs,
                                     n[1] + u'\t' + id + u"\tnew\t2\t"_qs,
                                     n[2] + u'\t' + id + u"\tnew\t3\t"_qs}));

    // The first destination's own settings say otherwise: the label takes the order's.
    SQLiteDatabase(members()).execSQL(
        QStringLiteral("UPDATE memberitem SET itemname1='別の品',daibiki='9999' WHERE userid='1'"));
    result =
        run({QStringLiteral("print"), QStringLiteral("--force"), QStringLiteral("--orders"),
             QStringLiteral("new"), QStringLiteral("--pdf"), file(QStringLiteral("orders.pdf"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(u"printed 3 page(s) in 1 job(s)"_qs))
        << result.out.toStdString();
    EXPECT_EQ(query(QStringLiteral("SELECT orderid,userid,itemname1,itemname2,daibiki FROM sender "
                                   "ORDER BY ID")),
              (QStringList{u"1|1|りんごジュース ×2|みかんゼリー|"_qs, u"2|2|お茶セット||3500"_qs,
                           u"3|3|せんべい ×3||"_qs}));
    EXPECT_EQ(orders({QStringLiteral("--state"), QStringLiteral("printed")}).size(), 3);
    // Nothing is left to print.
    result =
        run({QStringLiteral("print"), QStringLiteral("--force"), QStringLiteral("--orders"),
             QStringLiteral("new"), QStringLiteral("--pdf"), file(QStringLiteral("none.pdf"))});
    // With every order now printed, a second print of new orders has nothing to do and exits 1.
    EXPECT_EQ(result.exitCode, 1);

    // A bad check digit and a number given twice each refuse the whole file.
    const auto slips = [&](const QString &name, const QString &text) {
        return run({QStringLiteral("slips"), file(name, text.toUtf8())});
    };
    result = slips(QStringLiteral("bad.txt"),
                   n[0] + u",123456789013\n"_qs + n[1] + u",234567890120\n"_qs);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"2行目"_qs)) << result.err.toStdString();
    result = slips(QStringLiteral("twice.txt"),
                   n[0] + u",123456789013\n"_qs + n[1] + u",123456789013\n"_qs);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"2行目"_qs)) << result.err.toStdString();
    EXPECT_EQ(orders({QStringLiteral("--state"), QStringLiteral("numbered")}), QStringList{});
    // Full-width digits are accepted; the listing and orderitem both hold them as half-width
    // digits.
    result = slips(QStringLiteral("good.txt"),
                   n[0] + u",123456789013\n"_qs + n[1] + u",２３４５６７８９０１２６\n"_qs);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(orders({QStringLiteral("--state"), QStringLiteral("numbered")}),
              (QStringList{n[0] + u'\t' + id + u"\tnumbered\t1\t123456789013"_qs,
                           n[1] + u'\t' + id + u"\tnumbered\t2\t234567890126"_qs}));
    // DISTINCT collapses an order's several orderitem rows, which share one slip number.
    EXPECT_EQ(query(QStringLiteral("SELECT DISTINCT orderid,sendernumber FROM orderitem WHERE "
                                   "sendernumber<>'' ORDER BY orderid")),
              (QStringList{u"1|123456789013"_qs, u"2|234567890126"_qs}));
    // A number another label has is refused too.
    result = slips(QStringLiteral("taken.txt"), n[2] + u",123456789013\n"_qs);
    EXPECT_EQ(result.exitCode, 1);

    const QString out = file(QStringLiteral("confirm.txt"));
    // The carrier is given as a code for one shop and as a name for the others.
    const QStringList confirm{QStringLiteral("confirm"),
                              QStringLiteral("--shop"),
                              id,
                              QStringLiteral("--out"),
                              out,
                              QStringLiteral("--ship-date"),
                              QStringLiteral("2026-12-15"),
                              QStringLiteral("--carrier"),
                              id == u"yahoo" ? u"1001"_qs : u"ドレイモ運輸"_qs};
    result = run(confirm);
    // Shops without a confirmation fixture must exit 1 with the unpublished-format message and
    // write no file.
    if (!shop.confirmation) {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(u"形式が公開されていない"_qs)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
        return;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Standard error is a pipe here, so no carriage-return progress may appear on it.
    EXPECT_FALSE(result.err.contains(u'\r')) << "no progress where standard error is no terminal";
    EXPECT_EQ(bytesOf(out), bytesOf(fixture(QString::fromLatin1(shop.confirmation))));
    // Only the two numbered orders are reported; the third has no slip.
    EXPECT_EQ(orders({QStringLiteral("--state"), QStringLiteral("reported")}).size(), 2);

    // A second report has nothing new; on request it is made again.
    QFile::remove(out);
    result = run(confirm);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(u"no orders to report"_qs));
    EXPECT_FALSE(QFile::exists(out));
    // --again must rebuild the same bytes from orders already reported.
    result = run(confirm + QStringList{QStringLiteral("--again")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(bytesOf(out), bytesOf(fixture(QString::fromLatin1(shop.confirmation))));
}

// Each instance is named after its shop's id.
INSTANTIATE_TEST_SUITE_P(Shops, CliOrdersTest, ::testing::ValuesIn(Shops),
                         [](const auto &info) { return std::string(info.param.id); });

// A destination deleted from the address book leaves its order in the book;
// the order's label then goes to the ship-to the order itself keeps.
TEST_F(CliOrderBook, AnOrderOfADeletedDestinationPrintsToItsOwnShipTo)
{
    CliResult result = run({QStringLiteral("import"), fixture(QStringLiteral("amazon.txt"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    SQLiteDatabase(mHome.filePath(QStringLiteral("orvanel/database/addressXe2.db3")))
        .execSQL(QStringLiteral("DELETE FROM address WHERE ID=1"));
    // Deleting destination 1 leaves all three orders listed.
    EXPECT_EQ(orders().size(), 3);

    result =
        run({QStringLiteral("print"), QStringLiteral("--force"), QStringLiteral("--orders"),
             QStringLiteral("new"), QStringLiteral("--pdf"), file(QStringLiteral("orders.pdf"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Order 1's sender row has an empty userid, and its name, address and phone come from the
    // ship-to stored with the order.
    EXPECT_EQ(query(QStringLiteral("SELECT userid,namae1,zipcode,address1,address2,tel,itemname1 "
                                   "FROM sender WHERE orderid='1'")),
              QStringList{u"|山田 太郎|1000005|東京都千代田区|丸の内1-1-1|03-1234-5678|"
                          "りんごジュース ×2"_qs});
    EXPECT_EQ(orders({QStringLiteral("--state"), QStringLiteral("printed")}).size(), 3);
}

} // namespace
