#include "printing/CurrentPrinter.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"
#include "support/FullDisk.h"
#include "support/PrintedPdf.h"
#include "support/RequiredResource.h"
#include "support/TerminalStderr.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace PrintedPdf;

const QString Queue = QStringLiteral("OrvanelPDF");
const QString JobPrefix = QStringLiteral("draymo_xe2");

// The edition-40 form: whole-form offset 3, 2 mm; a vertical line at X = 10 mm
// from Y = 20 to 60, a horizontal one at Y = 15 from X = 30 to 80, and the
// destination's name.
const QStringList Style{
    QStringLiteral("header;Ver1.2;3;2;9;0;401;110;0;0;;"),
    QStringLiteral("0;0;0;0;line;10;20;10;60;0;実線;0;0;"),
    QStringLiteral("0;0;0;0;line;30;15;80;15;0;実線;0;0;"),
    QStringLiteral("0;6;0;0;char;40;40;0;0;0;0;0;0;ＭＳ 明朝;12;;0;0;0;;0;0;"),
};

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A data home with three destinations and the form above as the edition's style.
// A label printed a second time within days is a duplicate to the check
// before a print: the tests that do so on purpose pass --force.
class CliPrintTest : public ::testing::Test
{
protected:
    CliPrintTest()
    {
        const QString database = mHome.filePath(QStringLiteral("orvanel/database"));
        const QString style = mHome.filePath(QStringLiteral("orvanel/draymo_xe2/style"));
        QDir().mkpath(database);
        QDir().mkpath(style);
        mAddressDb = database + QStringLiteral("/addressXe2.db3");
        mMembersDb = database + QStringLiteral("/membersXe2.db3");
        createAddressDb(mAddressDb);
        SQLiteDatabase address(mAddressDb);
        // Whole labels, so the check before a print finds nothing on them.
        for (const char *name : {"青木", "井上", "上田"})
            address.execSQL(QStringLiteral("INSERT INTO address(NAMAE1,zipcode,area,city,location,"
                                           "tel) VALUES(?,'1000005','東京都','千代田区',"
                                           "'丸の内1-1','03-1234-5678')"),
                            {QString::fromUtf8(name)});
        TextFile::writeLines(style + QStringLiteral("/draymo.sle"), Style);
    }

    void start(QProcess &cli, const QStringList &arguments) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
                  QStringList{QStringLiteral("print"), QStringLiteral("--edition"),
                              QStringLiteral("40")} +
                      arguments);
    }

    CliResult print(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess cli;
        start(cli, arguments);
        cli.write(input);
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000))
            return {};
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                QString::fromUtf8(cli.readAllStandardError())};
    }

    QStringList historyNames() const
    {
        if (!QFile::exists(mMembersDb))
            return {};
        QStringList rows;
        dbQuery(rows, mMembersDb, QStringLiteral("SELECT namae1 FROM sender ORDER BY ID"));
        for (QString &row : rows)
            row.chop(1);
        return rows;
    }

    QString path(const QString &name) const { return mHome.filePath(name); }

    QTemporaryDir mHome;
    QString mAddressDb;
    QString mMembersDb;
};

// Pages of a PDF written by the print system's own PDF output.
int qtPdfPages(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(pdf.readAll())
                   .count(QRegularExpression(QStringLiteral("/Type /Page\\s"))));
}

// The lines of the form land where the printer's own geometry puts them: the
// printable area's corner plus trunc((offset + X) × dpi / 25.4).
void expectLinesInPlace(const QString &pdf, const QRect &printable, int dpi)
{
    const double perMm = std::nearbyint(dpi / 25.4 * 10000) / 10000;
    const int left = printable.left();
    const int top = printable.top();
    const int lineX = left + int((3 + 10) * perMm);
    const int lineY = top + int((2 + 15) * perMm);
    const int midY = top + int((2 + 40) * perMm);
    const int midX = left + int((3 + 55) * perMm);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const QImage across = rasterise(pdf, sheet, dpi, QRect(lineX - 40, midY, 80, 1));
        ASSERT_FALSE(across.isNull()) << sheet;
        EXPECT_NEAR(lineX - 40 + darkCentre(across, true, 0), lineX + 0.5, 1.0) << sheet;
        const QImage down = rasterise(pdf, sheet, dpi, QRect(midX, lineY - 40, 1, 80));
        ASSERT_FALSE(down.isNull()) << sheet;
        EXPECT_NEAR(lineY - 40 + darkCentre(down, false, 0), lineY + 0.5, 1.0) << sheet;
    }
}

TEST_F(CliPrintTest, PrintsSinglesAndBatchesAsPdf)
{
    // Three destinations: one job, a page each, a history row each in order.
    const QString batch = path(QStringLiteral("batch.pdf"));
    CliResult result = print({QStringLiteral("--destination"), QStringLiteral("3"),
                              QStringLiteral("--destination"), QStringLiteral("1"),
                              QStringLiteral("--destination"), QStringLiteral("2"),
                              QStringLiteral("--pdf"), batch});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // No progress where standard error is no terminal.
    EXPECT_FALSE(result.err.contains(u'\r')) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(QStringLiteral("印刷データを作成しています")))
        << result.err.toStdString();
    EXPECT_EQ(qtPdfPages(batch), 3);
    EXPECT_EQ(historyNames(), (QStringList{QStringLiteral("上田"), QStringLiteral("青木"),
                                           QStringLiteral("井上")}));
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const QStringList names{QStringLiteral("上田"), QStringLiteral("青木"), QStringLiteral("井上")};
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pageText(batch, page).contains(names.at(page - 1))) << page;
    CurrentPrinter printer;
    printer.selectPdf(batch);
    expectLinesInPlace(batch, printer.printableArea(), printer.printer().resolution());

    // One destination, two sheets without history: two one-page files.
    result =
        print({QStringLiteral("--destination"), QStringLiteral("2"), QStringLiteral("--copies"),
               QStringLiteral("2"), QStringLiteral("--no-history"), QStringLiteral("--force"),
               QStringLiteral("--pdf"), path(QStringLiteral("single.pdf"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(qtPdfPages(path(QStringLiteral("single-1.pdf"))), 1);
    EXPECT_EQ(qtPdfPages(path(QStringLiteral("single-2.pdf"))), 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("single.pdf"))));
    EXPECT_EQ(historyNames().size(), 3);

    // A waybill file, one sheet, recorded.
    QStringList waybill(42);
    waybill[8] = QStringLiteral("江藤");
    waybill[12] = QStringLiteral("1000005");
    waybill[13] = QStringLiteral("東京都千代田区");
    waybill[14] = QStringLiteral("丸の内2-2");
    TextFile::writeLines(path(QStringLiteral("singledata.txt")), waybill);
    result = print({QStringLiteral("--data"), path(QStringLiteral("singledata.txt")),
                    QStringLiteral("--pdf"), path(QStringLiteral("data.pdf"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(qtPdfPages(path(QStringLiteral("data.pdf"))), 1);
    EXPECT_EQ(historyNames().last(), QStringLiteral("江藤"));
}

// More destinations than a command line holds: a list of IDs in a file or on
// standard input, or the whole address book.
TEST_F(CliPrintTest, ABatchTakesItsDestinationsFromAFileOrTheWholeBook)
{
    QFile list(path(QStringLiteral("ids.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("3\n\n 1\r\n");
    list.close();
    const struct
    {
        QStringList arguments;
        QByteArray input;
        int pages;
        QStringList recorded;
    } cases[] = {
        {{QStringLiteral("--destinations-from"), list.fileName()}, {}, 2, {"上田", "青木"}},
        {{QStringLiteral("--destinations-from"), QStringLiteral("-")},
         "2\n3\n",
         2,
         {"井上", "上田"}},
        {{QStringLiteral("--all")}, {}, 3, {"青木", "井上", "上田"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QStringList before = historyNames();
        const QString pdf = path(QStringLiteral("list.pdf"));
        // Destinations go out again from case to case, past the duplicate finding.
        const CliResult result = print(
            c.arguments + QStringList{QStringLiteral("--force"), QStringLiteral("--pdf"), pdf},
            c.input);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(qtPdfPages(pdf), c.pages);
        EXPECT_EQ(historyNames().mid(before.size()), c.recorded);
    }
}

TEST_F(CliPrintTest, RefusesWhatItCannotPrint)
{
    const QString pdf = path(QStringLiteral("x.pdf"));
    // 上田 (3) was last sent by sender 7, since deleted.
    createMembersDb(mMembersDb);
    SQLiteDatabase(mMembersDb)
        .execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,companyID) VALUES(3,40,7)"));
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--printer"), QStringLiteral("どこにもないプリンタ")},
         1,
         "no printer named"},
        {{QStringLiteral("--data"), path(QStringLiteral("none.txt")), QStringLiteral("--pdf"), pdf},
         1,
         "no such data file"},
        {{QStringLiteral("--destination"), QStringLiteral("1"), QStringLiteral("--pdf"),
          path(QStringLiteral("no/such/folder.pdf"))},
         1,
         "印刷を開始できませんでした。"},
        // Qt's PDF output reports no failed write; the cut file is found after the job.
        {{QStringLiteral("--destination"), QStringLiteral("1"), QStringLiteral("--pdf"),
          QStringLiteral("/dev/full")},
         1,
         "印刷を終了できませんでした。"},
        // Labels the window refuses too: no saved waybill, an unknown destination,
        // a deleted sender.
        {{QStringLiteral("--pdf"), pdf}, 1, "お届け先の名前も住所もありません。"},
        {{QStringLiteral("--destination"), QStringLiteral("9"), QStringLiteral("--pdf"), pdf},
         1,
         "お届け先の名前も住所もありません。"},
        {{QStringLiteral("--destination"), QStringLiteral("3"), QStringLiteral("--pdf"), pdf},
         1,
         "ご依頼主（ID 7）は削除されています。"},
        {{QStringLiteral("--destination"), QStringLiteral("1"), QStringLiteral("--destination"),
          QStringLiteral("2"), QStringLiteral("--pdf"), QStringLiteral("/dev/full")},
         1,
         "印刷を終了できませんでした。"},
        {{QStringLiteral("--printer"), Queue, QStringLiteral("--pdf"), pdf},
         2,
         "give either --printer or --pdf"},
        {{QStringLiteral("--copies"), QStringLiteral("0"), QStringLiteral("--pdf"), pdf},
         2,
         "--copies must be a whole number from 1 to 1000"},
        {{QStringLiteral("--destination"), QStringLiteral("1"), QStringLiteral("--destination"),
          QStringLiteral("2"), QStringLiteral("--copies"), QStringLiteral("2"),
          QStringLiteral("--pdf"), pdf},
         2,
         "--copies applies to one destination"},
        {{QStringLiteral("--destination"), QStringLiteral("x"), QStringLiteral("--pdf"), pdf},
         2,
         "--destination must be a whole number"},
        {{QStringLiteral("--all"), QStringLiteral("--destination"), QStringLiteral("1"),
          QStringLiteral("--pdf"), pdf},
         2,
         "exclude each other"},
        {{QStringLiteral("--destinations-from"), path(QStringLiteral("none.txt")),
          QStringLiteral("--pdf"), pdf},
         2,
         "cannot read"},
        {{QStringLiteral("--destinations-from"), QStringLiteral("-"), QStringLiteral("--pdf"), pdf},
         2,
         "- line 2: '1;2' is no destination ID"},
    };
    for (const auto &c : cases) {
        const CliResult result = print(c.arguments, "3\n1;2\n");
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.message;
    }
    EXPECT_TRUE(historyNames().isEmpty());
}

// A PDF printed onto an existing file replaces it only when it is whole: on
// a full disk the old file stays as it was and no scratch file is left.
TEST_F(CliPrintTest, APdfReplacesAnOldFileOnlyWhenItIsWhole)
{
    const QString pdf = path(QStringLiteral("label.pdf"));
    ASSERT_TRUE(TextFile::writeWhole(pdf, "old"));
    CliResult result = print({QStringLiteral("--destination"), QStringLiteral("1"),
                              QStringLiteral("--pdf"), pdf, QStringLiteral("--no-history")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(qtPdfPages(pdf), 1);
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".part")));

    FullDisk disk;
    SKIP_WITHOUT_FULL_DISK(disk);
    ASSERT_TRUE(disk.put(QStringLiteral("label.pdf"), "old"));
    disk.fill();
    result = print({QStringLiteral("--destination"), QStringLiteral("1"), QStringLiteral("--pdf"),
                    disk.filePath(QStringLiteral("label.pdf")), QStringLiteral("--no-history")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("印刷を終了できませんでした。")))
        << result.err.toStdString();
    EXPECT_EQ(disk.contentOf(QStringLiteral("label.pdf")), "old");
    EXPECT_FALSE(QFile::exists(disk.filePath(QStringLiteral("label.pdf.part"))));
}

// Ctrl+C in the middle of a long batch: the job is thrown away, nothing is
// recorded, the user is told, and the exit code says the print failed.
TEST_F(CliPrintTest, CtrlCStopsABatchWithNothingPrintedOrRecorded)
{
    {
        SQLiteDatabase address(mAddressDb);
        address.beginTransaction();
        for (int i = 1; i <= 5000; ++i)
            address.execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"),
                            {QStringLiteral("宛先%1").arg(i)});
        address.commit();
    }
    const QString pdf = path(QStringLiteral("stopped.pdf"));
    const QString scratch = pdf + QStringLiteral(".part");
    QProcess cli;
    start(cli, {QStringLiteral("--all"), QStringLiteral("--force"), QStringLiteral("--pdf"), pdf});
    // The job's file appears once its pages are being drawn.
    ASSERT_TRUE(cli.waitForStarted());
    for (int i = 0; i < 6000 && !QFile::exists(scratch) && !cli.waitForFinished(10); ++i) {
    }
    ASSERT_TRUE(QFile::exists(scratch))
        << "the batch never started: " << cli.readAllStandardError().toStdString();
    ::kill(pid_t(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(60000));

    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "stopped, not killed";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("印刷を中止しました。PDFファイルは作成していません。"
                                            "送付履歴には記録していません。")))
        << err.toStdString();
    EXPECT_TRUE(historyNames().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(scratch));
}

// Ctrl+C while a batch's labels are checked, in a terminal that shows the
// check's progress: nothing is printed or recorded, and the user is told.
TEST_F(CliPrintTest, CtrlCDuringTheCheckBeforeABatchPrintsAndRecordsNothing)
{
    {
        SQLiteDatabase address(mAddressDb);
        address.execSQL(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO address(NAMAE1,zipcode,area,city,location,tel) SELECT '宛先' || i, "
            "'1000005','東京都','千代田区','丸の内1-1','03-1234-5678' FROM n"));
    }
    TerminalStderr terminal;
    ASSERT_TRUE(terminal.isOpen());
    const QString pdf = path(QStringLiteral("stopped.pdf"));
    QProcess cli;
    terminal.attach(cli);
    start(cli, {QStringLiteral("--all"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(terminal.waitFor("印刷前の確認をしています…", cli, 20000))
        << terminal.drawn(cli).toStdString();
    ::kill(pid_t(cli.processId()), SIGINT);
    const QString drawn = QString::fromUtf8(terminal.drawn(cli));

    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "stopped, not killed";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(drawn.contains(QStringLiteral("印刷前の確認を中止しました。何も印刷していません。"
                                              "送付履歴にも記録していません。")))
        << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("印刷データを作成しています"))) << drawn.toStdString();
    EXPECT_TRUE(historyNames().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(CliPrintTest, PrintsABatchThroughThePrintQueue)
{
    REQUIRE_RESOURCE(!QPrinterInfo::printerInfo(Queue).isNull(),
                     "the print queue OrvanelPDF (scripts/start-cups.sh sets it up)");
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const QString folder = queueOutputFolder();
    const QStringList before = jobFiles(folder, JobPrefix);

    const CliResult result = print({QStringLiteral("--destination"), QStringLiteral("1"),
                                    QStringLiteral("--destination"), QStringLiteral("2"),
                                    QStringLiteral("--destination"), QStringLiteral("3"),
                                    QStringLiteral("--printer"), Queue});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(historyNames().size(), 3);

    // The spooler hands the job to its backend, which writes the file later.
    const QString written = waitForNewJob(folder, JobPrefix, before);
    ASSERT_FALSE(written.isEmpty()) << "no new PDF from the queue in " << folder.toStdString();
    EXPECT_EQ(pages(written), 3);

    // The queue's own geometry, as the program reads it.
    CurrentPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(Queue));
    expectLinesInPlace(written, printer.printableArea(), printer.printer().resolution());
    QFile::remove(written);
}

} // namespace
