/*
 * Drives PrintJobs through single prints (printexecute), batches of ticked destinations
 * (printChecked) and the printer set-up, into PDF files and through a print queue. The fixture
 * builds both databases in a temporary folder, a three-line style, and PDF output whose file name
 * setJobStarting changes for each job. It also installs a relayout callback that records the
 * printer metrics it is given. Tests answer the printer dialog through ScriptedDialogs. They then
 * check the jobs started, the pages and text of the PDFs, the sender history in the members
 * database, the remembered printer settings file and the messages shown.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "printing/CurrentPrinter.h"
#include "printing/PrintJobs.h"
#include "printing/PrintRequest.h"
#include "render/PrinterSettingsFile.h"
#include "render/StyleRenderer.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"
#include "style/StyleItemServices.h"
#include "support/FileLock.h"
#include "support/PrintedPdf.h"
#include "support/RequiredResource.h"
#include "text/TextFile.h"
#include "waybill/WaybillComposer.h"

#include <QDir>
#include <QPrinterInfo>
#include <QThread>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

const QString Header = QStringLiteral("header;Ver1.2;0;0;9;0;401;110;0;0;;");
const QString NameItem = QStringLiteral("0;6;0;0;char;30;30;0;0;0;0;0;0;ＭＳ 明朝;20;;0;0;0;;0;0;");
const QString Frame = QStringLiteral("0;0;0;0;rect;20;20;100;60;0;実線;255;1;");

// Pages of a PDF written by the print system's PDF output.
int pdfPages(const QString &path)
{
    // Counts "/Type /Page" followed by whitespace, which leaves out the "/Type /Pages" tree nodes;
    // an unreadable file gives -1.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(file.readAll())
                   .count(QRegularExpression(QStringLiteral("/Type /Page\\s"))));
}

// Besides the configuration and database folders, this set also creates the style folder.
AppFolders foldersIn(const QString &root)
{
    AppFolders folders;
    folders.work = root + QStringLiteral("/work");
    folders.database = root + QStringLiteral("/database");
    folders.exeBaseName = QStringLiteral("draymo_xe2");
    QDir().mkpath(folders.confFolder());
    QDir().mkpath(folders.styleFolder());
    QDir().mkpath(folders.database);
    return folders;
}

class PrintJobsTest : public ::testing::Test
{
protected:
    // The edition defaults to 40, and QueueStopTest passes 50. Members are built in declaration
    // order, so mSession exists before mItems reads its style lines, and mComposer, mRenderer and
    // mPrinter exist before mJobs takes them.
    explicit PrintJobsTest(int edition = 40)
        : mFolders(foldersIn(mRoot.path()))
        , mSession(Editions::byCode(edition), mFolders, mDialogs)
        , mItems(mSession.styleLines)
        , mComposer(mSession, mItems)
        , mJobs(mSession, mRenderer, mPrinter, mComposer, [this](const PrinterMetrics &metrics) {
            // Every relayout is recorded, so tests can count them and compare their metrics with
            // the chosen printer's. The returned scale is fixed.
            mRelayouts.append(metrics);
            return PrintJobs::PreviewScale{105, Fixed4::fromInt(96), Fixed4::fromInt(96)};
        })
    {
        createAddressDb(mFolders.addressDbPath());
        createMembersDb(mFolders.membersDbPath());
        // A header, a name item and a frame give each label something to put on its page.
        mSession.styleLines = {Header, NameItem, Frame};
        mPrinter.selectPdf(output(QStringLiteral("out.pdf")));
        // Each job into its own file, so that no job overwrites another's pages.
        mJobs.setJobStarting([this](QPrinter &printer, int job) {
            mStarted.append(job);
            printer.setOutputFileName(output(QStringLiteral("job-%1.pdf").arg(job)));
        });
        // Compositions draw on the address book with sender 1, and the print date's flag is left
        // false.
        mRequest.composition.addressBook = true;
        mRequest.composition.selectedSenderId = QStringLiteral("1");
        mRequest.composition.printDate = {QDate(2024, 3, 5), false};
    }

    QString output(const QString &name) const { return mRoot.filePath(name); }

    // dbQuery returns each row as fields joined by semicolons with a trailing one, so the ID is
    // the first section. max(ID) is the row just inserted.
    int addDestination(const QString &name)
    {
        SQLiteDatabase(mFolders.addressDbPath())
            .execSQL(QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"), {name});
        QStringList rows;
        dbQuery(rows, mFolders.addressDbPath(), QStringLiteral("SELECT max(ID) FROM address"));
        return rows.first().section(u';', 0, 0).toInt();
    }

    // chop(1) drops the trailing semicolon that ends each row.
    QStringList historyNames() const
    {
        QStringList rows;
        dbQuery(rows, mFolders.membersDbPath(),
                QStringLiteral("SELECT namae1 FROM sender ORDER BY ID"));
        for (QString &row : rows)
            row.chop(1);
        return rows;
    }

    QStringList shownKinds() const
    {
        QStringList kinds;
        for (const ScriptedDialogs::Shown &shown : mDialogs.shown())
            kinds.append(shown.kind);
        return kinds;
    }

    QTemporaryDir mRoot;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
    Session mSession;
    StyleItemServices mItems;
    WaybillComposer mComposer;
    StyleRenderer mRenderer;
    CurrentPrinter mPrinter;
    PrintJobs mJobs;
    PrintRequest mRequest;
    QList<PrinterMetrics> mRelayouts;
    QList<int> mStarted;
};

// The waybill composed from a destination: every sheet shows it, and the
// history holds it once, as the destination row has it.
TEST_F(PrintJobsTest, EachSheetIsAJobOfItsOwnAndTheWaybillIsRecordedOnce)
{
    // The first row of the empty address table gets ID 1, which currentData composes below.
    SQLiteDatabase(mFolders.addressDbPath())
        .execSQL(QStringLiteral("INSERT INTO address(NAMAE1,zipcode,area,city,location,building,"
                                "tel) VALUES(?,?,?,?,?,?,?)"),
                 {QStringLiteral("山田太郎"), QStringLiteral("1000005"), QStringLiteral("東京都"),
                  QStringLiteral("千代田区"), QStringLiteral("丸の内1-1"),
                  QStringLiteral("本館3階"), QStringLiteral("03-1234-5678")});
    // The postal code's two parts, the address lines and the telephone groups.
    const std::pair<int, int> slotsAndRows[] = {{1, 10}, {2, 15}, {3, 45}, {4, 50},
                                                {5, 55}, {8, 65}, {9, 70}, {10, 75}};
    // Each of the eight slots is a char item at X 110 with its own Y, so every part of the waybill
    // prints as its own line of page text.
    for (const auto &[slot, y] : slotsAndRows)
        mSession.styleLines.append(
            QStringLiteral("0;%1;0;0;char;110;%2;0;0;0;0;0;0;ＭＳ 明朝;10;;0;0;0;;0;0;")
                .arg(slot)
                .arg(y));
    mComposer.currentData(QStringLiteral("1"), mRequest.composition);
    // Three copies of the single print make three jobs, numbered 1 to 3, each a one-page PDF.
    mRequest.copies = 3;
    // The queued true accepts the printer dialog that comes before the print.
    mDialogs.queueAnswer(true);
    const PrintJobs::Result result = mJobs.printexecute(mRequest);

    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.jobs, 3);
    EXPECT_EQ(mStarted, (QList<int>{1, 2, 3}));
    ASSERT_TRUE(PrintedPdf::popplerInstalled()) << PrintedPdf::PopplerMissing;
    for (int job = 1; job <= 3; ++job) {
        const QString pdf = output(QStringLiteral("job-%1.pdf").arg(job));
        EXPECT_EQ(pdfPages(pdf), 1) << job;
        const QStringList printed =
            PrintedPdf::pageText(pdf, 1).split(u'\n', Qt::SkipEmptyParts);
        // The postal code prints as 100 and 0005, area and city as one line, and the telephone
        // number as three groups.
        for (const char *text : {"山田太郎", "100", "0005", "東京都千代田区", "丸の内1-1",
                                 "本館3階", "03", "1234", "5678"})
            EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << job << ": " << text;
    }
    QStringList recorded;
    dbQuery(recorded, mFolders.membersDbPath(),
            QStringLiteral("SELECT namae1,zipcode,address1,address2,address3,tel FROM sender"));
    // The history keeps the waybill as composed: the postal code unsplit and area and city joined
    // in address1. It holds one row, even though three sheets were printed.
    EXPECT_EQ(recorded,
              QStringList{QStringLiteral("山田太郎;1000005;東京都千代田区;丸の内1-1;本館3階;"
                                         "03-1234-5678;")});
    // The preview was laid out for the printer that was chosen.
    ASSERT_EQ(mRelayouts.size(), 1);
    EXPECT_EQ(mRelayouts.first().dpiX, mPrinter.metrics().dpiX);
    // The job carries the edition's executable base name as its document name.
    EXPECT_EQ(mPrinter.printer().docName(), QStringLiteral("draymo_xe2"));

    // The printer is remembered once; a later print leaves the file alone.
    const QString settingsFile = mFolders.printerSettingsFile();
    ASSERT_EQ(PrinterSettingsFile::read(settingsFile).problem, PrinterSettingsFile::Problem::None);
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray remembered = file.readAll();
    file.close();
    // The orientation change and noHistory come after the settings file exists. The second print
    // must neither add a history row nor rewrite the remembered bytes.
    mPrinter.printer().setPageOrientation(QPageLayout::Landscape);
    mRequest.copies = 1;
    mRequest.noHistory = true;
    mStarted.clear();
    mDialogs.queueAnswer(true);
    EXPECT_TRUE(mJobs.printexecute(mRequest).completed);
    EXPECT_EQ(mStarted, QList<int>{1});
    EXPECT_EQ(historyNames().size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), remembered);
}

TEST_F(PrintJobsTest, CancelledSetUpPrintsRecordsAndRemembersNothing)
{
    mSession.checkedIds = {addDestination(QStringLiteral("佐藤"))};
    // Each of the three calls meets the printer dialog, and the queued false cancels it. So no job
    // starts, no history is written, no relayout happens and no settings file appears.
    mDialogs.queueAnswer(false);
    EXPECT_FALSE(mJobs.printexecute(mRequest).completed);
    mDialogs.queueAnswer(false);
    EXPECT_FALSE(mJobs.printChecked(mRequest).completed);
    mDialogs.queueAnswer(false);
    EXPECT_FALSE(mJobs.printerSetup());

    EXPECT_TRUE(mStarted.isEmpty());
    EXPECT_TRUE(historyNames().isEmpty());
    EXPECT_TRUE(mRelayouts.isEmpty());
    EXPECT_FALSE(QFile::exists(mFolders.printerSettingsFile()));
    EXPECT_EQ(shownKinds(), QStringList(3, QStringLiteral("printer")));
}

// Titles of the jobs the print queue knows, whatever their state.
QStringList queueJobTitles(const QString &queue)
{
    // Asks the default print server for every job of the queue, finished ones included, not only
    // this user's. The array cupsGetJobs2 fills is freed with cupsFreeJobs after the titles are
    // copied, and a zero or negative count leaves the list empty.
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0,
                                   CUPS_WHICHJOBS_ALL);
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles.append(QString::fromLocal8Bit(jobs[i].title));
    cupsFreeJobs(count, jobs);
    return titles;
}

// Jobs of an edition no other test prints through the queue, so that a PDF
// coming out of it can only be this test's.
class QueueStopTest : public PrintJobsTest
{
protected:
    QueueStopTest()
        : PrintJobsTest(50)
    {}
};

// A long batch stopped from its progress, into a PDF file and through the
// print queue: nothing of it comes out, nothing of it is recorded, and the
// user is told so.
TEST_F(QueueStopTest, ABatchStoppedFromItsProgressPrintsAndRecordsNothing)
{
    // Forty destinations, so stopping at step 25 of the second stage leaves part of the batch
    // unsent.
    for (int i = 1; i <= 40; ++i)
        mSession.checkedIds.append(addDestination(QStringLiteral("宛先%1").arg(i)));
    const QString stopped = QStringLiteral("印刷を中止しました。");
    const QString unrecorded = QStringLiteral("送付履歴には記録していません。");

    mDialogs.queueAnswer(true);
    // The step comes first and the stage second.
    mDialogs.stopProgressAt(25, 2); // the second stage: the check before it runs through
    EXPECT_FALSE(mJobs.printChecked(mRequest).completed);
    ASSERT_EQ(mDialogs.progressStages().size(), 2);
    EXPECT_EQ(mDialogs.progressStages()[1].task, QStringLiteral("印刷データを作成しています…"));
    EXPECT_EQ(mDialogs.progressStages()[1].steps, 40);
    EXPECT_EQ(mDialogs.progressStages()[1].done, 25);
    EXPECT_EQ(mDialogs.shownTexts().last(),
              stopped + QStringLiteral("PDFファイルは作成していません。") + unrecorded);
    // Only files are listed in the test root, where the job PDFs would have been written; the work
    // and database folders are not counted.
    EXPECT_EQ(QDir(mRoot.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(historyNames().isEmpty());

    const QString queue = QStringLiteral("OrvanelPDF");
    REQUIRE_RESOURCE(!QPrinterInfo::printerInfo(queue).isNull(),
                     "the print queue OrvanelPDF (scripts/start-cups.sh sets it up)");
    // Without the job-starting hook, output is no longer redirected to a file and goes to the
    // selected queue.
    mJobs.setJobStarting({});
    ASSERT_TRUE(mPrinter.selectPrinter(queue));
    const QString folder = PrintedPdf::queueOutputFolder();
    // The queue's output files of this edition before the batch, so any file added afterwards is
    // one this test caused.
    const QStringList before = PrintedPdf::jobFiles(folder, mSession.edition().exeName);
    mDialogs.clearShown();
    mDialogs.queueAnswer(true);
    mDialogs.stopProgressAt(25, 2);
    EXPECT_FALSE(mJobs.printChecked(mRequest).completed);
    EXPECT_EQ(mDialogs.shownTexts().last(),
              stopped + QStringLiteral("何も印刷していません。") + unrecorded);
    EXPECT_TRUE(historyNames().isEmpty());
    for (const QString &title : queueJobTitles(queue))
        EXPECT_FALSE(title.contains(QStringLiteral("中止"))) << title.toStdString();
    // Time for a job that reached the queue after all to come out of its backend.
    QThread::sleep(3);
    EXPECT_EQ(PrintedPdf::jobFiles(folder, mSession.edition().exeName), before);

    // The next batch is not held.
    mSession.checkedIds = mSession.checkedIds.mid(0, 2);
    // A completed print after a stopped one must come through the queue as a two-page PDF, one
    // page per remaining destination.
    mDialogs.queueAnswer(true);
    EXPECT_TRUE(mJobs.printChecked(mRequest).completed);
    const QString written = PrintedPdf::waitForNewJob(folder, mSession.edition().exeName, before);
    ASSERT_FALSE(written.isEmpty()) << "no PDF from the queue in " << folder.toStdString();
    EXPECT_EQ(PrintedPdf::pages(written), 2);
    // The file is removed so it is not left in the queue's output folder.
    QFile::remove(written);
}

TEST_F(PrintJobsTest, BatchPrintsOnePagePerCheckedDestinationInOneJob)
{
    const int tanaka = addDestination(QStringLiteral("田中"));
    const int suzuki = addDestination(QStringLiteral("鈴木"));
    const int ito = addDestination(QStringLiteral("伊藤"));
    // A name too long for the history: the label prints, the row is refused and
    // the batch goes on.
    const int tooLong = addDestination(QString(21, u'長'));
    // The 21-character name is refused by the history, as the message below shows, yet its label
    // still prints. The other three are recorded in this tick order.
    mSession.checkedIds = {suzuki, tooLong, ito, tanaka};
    mRequest.copies = 5; // the single print's sheet count does not apply
    mDialogs.queueAnswer(true);
    const PrintJobs::Result result = mJobs.printChecked(mRequest);

    EXPECT_TRUE(result.completed);
    // One job of four pages, one per ticked destination, the long name's label included.
    EXPECT_EQ(mStarted, QList<int>{1});
    EXPECT_EQ(pdfPages(output(QStringLiteral("job-1.pdf"))), 4);
    EXPECT_EQ(result.unrecorded, 1);
    EXPECT_EQ(historyNames(), (QStringList{QStringLiteral("鈴木"), QStringLiteral("伊藤"),
                                           QStringLiteral("田中")}));
    ASSERT_FALSE(mDialogs.shown().isEmpty());
    EXPECT_EQ(mDialogs.shown().last().heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown().last().text,
              QStringLiteral("次の宛先は送付履歴に記録されていません。\r\n") + QString(21, u'長'));
    EXPECT_TRUE(mDialogs.shownTexts().join(u'\n').contains(QStringLiteral("氏名が長すぎます")));
    EXPECT_FALSE(mDialogs.shownTexts().contains(QStringLiteral("送信記録を登録しました")));

    // All recorded: the batch says so.
    mDialogs.clearShown();
    mSession.checkedIds = {ito};
    mDialogs.queueAnswer(true);
    EXPECT_TRUE(mJobs.printChecked(mRequest).completed);
    // The empty first text belongs to the printer dialog; the second confirms the recording.
    EXPECT_EQ(mDialogs.shownTexts(),
              (QStringList{QString(), QStringLiteral("送信記録を登録しました")}));

    // Without history nothing is recorded, and nothing claims it was.
    mDialogs.clearShown();
    mRequest.noHistory = true;
    mDialogs.queueAnswer(true);
    EXPECT_TRUE(mJobs.printChecked(mRequest).completed);
    // Three rows from the first batch and one from the second make four; the third batch added
    // none.
    EXPECT_EQ(historyNames().size(), 4);
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{QString()});
}

// Another program writing to the members file holds its lock for a moment: the
// print waits for it and records its labels. A lock that is never released
// leaves the labels printed and is told in one message that gives the reason
// and names the labels the history is missing.
TEST_F(PrintJobsTest, HistoryWaitsForAnotherProgramsLockAndNamesTheLabelsItMisses)
{
    mSession.checkedIds = {addDestination(QStringLiteral("田中")),
                           addDestination(QStringLiteral("鈴木"))};
    {
        // BEGIN IMMEDIATE takes the members file's write lock. Released after one second, it only
        // delays the history, which still records both labels.
        FileLock lock(mFolders.membersDbPath(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(lock.held());
        lock.releaseAfter(std::chrono::seconds(1));
        mDialogs.queueAnswer(true);
        const PrintJobs::Result result = mJobs.printChecked(mRequest);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.unrecorded, 0);
    }
    EXPECT_EQ(historyNames(), (QStringList{QStringLiteral("田中"), QStringLiteral("鈴木")}));
    EXPECT_EQ(mDialogs.shownTexts().last(), QStringLiteral("送信記録を登録しました"));

    const QString failure =
        QStringLiteral("送信記録の登録に失敗しました\r\n"
                       "送付履歴のファイルを他のプログラムが使用しています。\r\n"
                       "そのプログラムを閉じてから、もう一度お試しください。\r\n") +
        mFolders.membersDbPath() + QStringLiteral("\r\n\r\n");
    // This lock is held through both prints below, so no history row can be written.
    FileLock lock(mFolders.membersDbPath(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(lock.held());
    mDialogs.clearShown();
    mDialogs.queueAnswer(true);
    PrintJobs::Result result = mJobs.printChecked(mRequest);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(pdfPages(output(QStringLiteral("job-1.pdf"))), 2);
    EXPECT_EQ(result.unrecorded, 2);
    ASSERT_EQ(shownKinds(), (QStringList{QStringLiteral("printer"), QStringLiteral("message")}));
    // One message gives the reason, the file's path and every label missing from the history, one
    // name per line.
    EXPECT_EQ(mDialogs.shown().last().text,
              failure + QStringLiteral("次の宛先は送付履歴に記録されていません。\r\n田中\r\n鈴木"));

    // The single print: one message, as the batch's.
    mSession.singleData = QStringList(42);
    // The single print takes its waybill from singleData, where index 8 holds the name, as in the
    // saved waybill of the next test.
    mSession.singleData[8] = QStringLiteral("山田太郎");
    mStarted.clear();
    mDialogs.clearShown();
    mDialogs.queueAnswer(true);
    result = mJobs.printexecute(mRequest);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(mStarted, QList<int>{1});
    EXPECT_EQ(result.unrecorded, 1);
    ASSERT_EQ(shownKinds(), (QStringList{QStringLiteral("printer"), QStringLiteral("message")}));
    EXPECT_EQ(mDialogs.shown().last().heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown().last().text,
              failure + QStringLiteral("次の宛先は送付履歴に記録されていません。\r\n山田太郎"));
    // Nothing was written late: the history still has only the two rows from this test's first
    // print.
    lock.release();
    EXPECT_EQ(historyNames().size(), 2);
}

// Also while the saved waybill is the current one, every label is composed
// from its ticked destination, never the saved waybill once per tick.
TEST_F(PrintJobsTest, BatchOffTheListStillPrintsEachTickedDestination)
{
    // A saved waybill with its own name in index 8, written where the single print reads it, while
    // addressBook is off.
    QStringList waybill(42);
    waybill[8] = QStringLiteral("保存した宛先");
    ASSERT_TRUE(TextFile::writeLines(mFolders.singleDataFile(), waybill));
    mSession.checkedIds = {addDestination(QStringLiteral("田中")),
                           addDestination(QStringLiteral("鈴木"))};
    mRequest.composition.addressBook = false;
    mDialogs.queueAnswer(true);
    EXPECT_TRUE(mJobs.printChecked(mRequest).completed);
    EXPECT_EQ(pdfPages(output(QStringLiteral("job-1.pdf"))), 2);
    // The history holds the two ticked destinations, not the saved waybill.
    EXPECT_EQ(historyNames(), QStringList({QStringLiteral("田中"), QStringLiteral("鈴木")}));
}

// A label without a name or address, or whose sender was deleted, stops the
// whole batch before the printer set-up, with every such label named.
TEST_F(PrintJobsTest, BatchRefusesLabelsNotWorthPrintingBeforeTheSetUp)
{
    const int good = addDestination(QStringLiteral("田中"));
    const int blank = addDestination(QString());
    const int orphan = addDestination(QStringLiteral("鈴木"));
    // The memberitem row ties the third destination to sender 9, which does not exist in the fresh
    // database.
    SQLiteDatabase(mFolders.membersDbPath())
        .execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,companyID) VALUES(?,40,9)"),
                 {orphan});
    mSession.checkedIds = {good, blank, orphan};
    // No answer is queued, because the refusal comes before the printer dialog. That is why the
    // only thing shown is one message.
    EXPECT_FALSE(mJobs.printChecked(mRequest).completed);

    EXPECT_TRUE(mStarted.isEmpty());
    EXPECT_TRUE(historyNames().isEmpty());
    ASSERT_EQ(shownKinds(), QStringList{QStringLiteral("message")});
    const QStringList lines = mDialogs.shown().first().text.split(QStringLiteral("\r\n"));
    // One heading line, then one line per refused label; the good destination is not named.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("印刷できません。次の宛先は印刷できる内容になっていません。"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("（お名前なし）（ID %1）: お届け先の名前も住所も")
                                        .arg(blank)))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("鈴木（ID %1）: ご依頼主（ID 9）は削除されています。").arg(orphan)))
        << lines[2].toStdString();
}

TEST_F(PrintJobsTest, BatchWithNothingCheckedAsksForTicksInTheEditionsWords)
{
    const struct
    {
        int edition;
        const char *category;
    } cases[] = {{10, "ご依頼人"}, {20, "お届け先"}, {30, "お届け先"},
                 {40, "お届け先"}, {50, "お届け先"}, {60, "お届け先"}};
    // Each edition gets its own session and dialogs, so each case sees only its own message.
    // Nothing is ticked in any of these sessions.
    for (const auto &c : cases) {
        ScriptedDialogs dialogs;
        Session session(Editions::byCode(c.edition), mFolders, dialogs);
        PrintJobs jobs(session, mRenderer, mPrinter, mComposer,
                       [](const PrinterMetrics &) { return PrintJobs::PreviewScale{}; });
        EXPECT_FALSE(jobs.printChecked(mRequest).completed);
        ASSERT_EQ(dialogs.shown().size(), 1) << c.edition;
        EXPECT_EQ(dialogs.shown().first().kind, QStringLiteral("message"));
        EXPECT_EQ(dialogs.shown().first().heading, QStringLiteral("確認"));
        EXPECT_EQ(dialogs.shown().first().text,
                  QString::fromUtf8(c.category) +
                      QStringLiteral("リストで印刷したいデータにチェックを入れてください"));
    }
}

// A set-up dialog in which the user picks A5 paper.
class A5Dialogs : public ScriptedDialogs
{
public:
    // Records the page size the printer had when the dialog opened, then picks A5 and accepts.
    bool printerSetup(QPrinter &printer) override
    {
        openedOn = printer.pageLayout().pageSize().id();
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    }

    // Custom is the start value, so a dialog that never opened leaves it there.
    QPageSize::PageSizeId openedOn = QPageSize::Custom;
};

TEST_F(PrintJobsTest, PrinterSetUpOpensOnTheRememberedPrinterAndRemembersTheChoice)
{
    const QString path = mFolders.printerSettingsFile();
    PrinterSettings remembered = mPrinter.settings();
    remembered.paperId = QPageSize::B5;
    remembered.orientation = QPageLayout::Landscape;
    remembered.outputFile = output(QStringLiteral("remembered.pdf"));
    // B5 landscape with its own output file is remembered before the set-up runs.
    ASSERT_TRUE(PrinterSettingsFile::write(path, remembered));

    A5Dialogs dialogs;
    Session session(Editions::byCode(40), mFolders, dialogs);
    PrintJobs jobs(session, mRenderer, mPrinter, mComposer, [this](const PrinterMetrics &metrics) {
        mRelayouts.append(metrics);
        return PrintJobs::PreviewScale{};
    });
    ASSERT_TRUE(jobs.printerSetup());
    // The dialog opened on the remembered paper, so printerSetup loads the file before showing it.
    EXPECT_EQ(dialogs.openedOn, QPageSize::B5);
    const PrinterSettings saved = PrinterSettingsFile::read(path).settings;
    EXPECT_EQ(saved.paperId, QPageSize::A5);
    EXPECT_EQ(saved.orientation, QPageLayout::Landscape);
    // Only the paper changed; orientation and output file come back as they were remembered.
    EXPECT_EQ(saved.outputFile, remembered.outputFile);
    // One relayout follows for the new paper: A5 is 148 by 210 mm, so in landscape it is 210
    // across and 148 down.
    ASSERT_EQ(mRelayouts.size(), 1);
    EXPECT_EQ(mRelayouts.first().physWmm, 210); // A5 across
    EXPECT_EQ(mRelayouts.first().physHmm, 148);
}

} // namespace
