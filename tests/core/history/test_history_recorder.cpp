/*
 * Tests HistoryRecorder and HistoryJob, which turn the session's composed waybill lines into rows
 * of the sender table in the members database. Desk gives each test its own Session for an
 * edition, with a fresh members database and every waybill line n filled with "L<n>", so a stored
 * row shows which line fed each column. writeHistory and recordWithoutPrinting return 0 on success
 * and 1 when a row is refused, and report through ScriptedDialogs. HistoryJob collects rows built
 * by historyRow and writes them in one commit, optionally through a connection the caller already
 * holds.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "history/HistoryJob.h"
#include "history/HistoryRecorder.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"
#include "waybill/SingleDataLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Makes gtest failure messages show QString values as quoted text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

namespace L = SingleDataLine;

// The date recorded when the print date is suppressed.
const QDate Today(2024, 5, 20);
// The flag is false, so this date is recorded as picked; SuppressedPrintDateRecordsToday shows the
// true case.
const PrintDate Picked{QDate(2024, 6, 1), false};

// A members file with its tables and a composed waybill with every line filled.
class Desk
{
public:
    // recorder is declared after session, so it is built from a session that already exists.
    explicit Desk(int edition)
        : session(Editions::byCode(edition), makeFolders(root.path()), dialogs)
        , recorder(session)
    {
        QDir().mkpath(session.folders().database);
        createMembersDb(session.folders().membersDbPath());
        // Fills every line up to LineCount, so each sender column can be traced back to the line
        // it came from.
        session.singleData = QStringList(L::LineCount);
        for (int n = 0; n < L::LineCount; ++n)
            session.singleData[n] = QStringLiteral("L%1").arg(n);
    }

    // Each result row comes back as its columns, each followed by ';', for example "first;".
    QStringList rows(const QString &columns = QStringLiteral("*")) const
    {
        QStringList result;
        dbQuery(result, session.folders().membersDbPath(),
                QStringLiteral("SELECT %1 FROM sender").arg(columns));
        return result;
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    Session session;
    HistoryRecorder recorder;

private:
    static AppFolders makeFolders(const QString &root)
    {
        AppFolders folders;
        folders.work = root + QStringLiteral("/work");
        folders.database = root + QStringLiteral("/database");
        return folders;
    }
};

TEST(HistoryRecorder, RowCopiesTheWaybillLines)
{
    Desk desk(40);
    // The CR LF inside the name is removed when stored, giving O'Hara様, and the apostrophe is
    // kept.
    desk.session.singleData[L::Name] = QStringLiteral("O'Hara\r\n様");
    ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0);
    EXPECT_TRUE(desk.dialogs.shown().isEmpty());
    // The row holds ID 1, the picked date, then the edition as kind. Each "Ln" marks the waybill
    // line copied into that column, and the empty columns take no line for edition 40.
    EXPECT_EQ(
        desk.rows(),
        QStringList{QStringLiteral(
            "1;;2024-06-01;40;L7;O'Hara様;;;;L12;L13;L14;L41;L15;;L17;L18;L19;L20;L21;L22;L23;"
            ";;L26;L27;L28;L29;;L32;L33;L34;L35;L36;;L38;L39;L40;;")});
}

// Both amount lines are filled for every edition. Only edition 10 keeps uriage, only 30 and 60
// keep daibiki, and 20 and 50 keep neither.
TEST(HistoryRecorder, AmountsAreKeptForTheEditionsThatPrintThem)
{
    const struct
    {
        int edition;
        QString uriage;
        QString daibiki;
    } cases[] = {{10, "1200", ""}, {20, "", ""}, {30, "", "3400"}, {50, "", ""}, {60, "", "3400"}};
    for (const auto &c : cases) {
        Desk desk(c.edition);
        desk.session.singleData[L::Uriage] = QStringLiteral("1200");
        desk.session.singleData[L::Daibiki] = QStringLiteral("3400");
        ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0) << c.edition;
        EXPECT_EQ(desk.rows(QStringLiteral("kind,uriage,daibiki")),
                  QStringList{QStringLiteral("%1;%2;%3;").arg(c.edition).arg(c.uriage, c.daibiki)});
    }
}

// The first write has the suppress flag set and records Today; the second records the picked date.
TEST(HistoryRecorder, SuppressedPrintDateRecordsToday)
{
    Desk desk(50);
    ASSERT_EQ(desk.recorder.writeHistory({QDate(2024, 6, 1), true}, Today), 0);
    ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0);
    EXPECT_EQ(desk.rows(QStringLiteral("senderdate")),
              (QStringList{QStringLiteral("2024-05-20;"), QStringLiteral("2024-06-01;")}));
}

// Each checked line accepts exactly its limit in characters and refuses one more. The refusal
// shows one 確認 dialog naming the field and the value, and no row is added, so the count stays at
// 1.
TEST(HistoryRecorder, ValuesAtTheirLimitPassAndLongerOnesAreRefused)
{
    const struct
    {
        int line;
        int limit;
        QString label;
    } cases[] = {
        {L::Name, 20, "氏名"},      {L::Zip, 7, "郵便番号"},    {L::Address1, 80, "住所1"},
        {L::Address2, 80, "住所2"}, {L::Address3, 80, "住所3"}, {L::Tel, 15, "電話番号"},
        {17, 80, "商品分類1"},      {18, 80, "商品分類2"},      {19, 80, "商品分類3"},
        {20, 80, "商品分類4"},      {21, 80, "商品分類5"},
    };
    for (const auto &c : cases) {
        Desk desk(20);
        // The length is counted in characters: limit copies of a full-width character pass.
        desk.session.singleData[c.line] = QString(c.limit, QChar(u'長'));
        EXPECT_EQ(desk.recorder.writeHistory(Picked, Today), 0) << c.line;
        EXPECT_EQ(desk.rows().size(), 1) << c.line;

        const QString tooLong = QString(c.limit + 1, QChar(u'長'));
        desk.session.singleData[c.line] = tooLong;
        EXPECT_EQ(desk.recorder.writeHistory(Picked, Today), 1) << c.line;
        EXPECT_EQ(desk.rows().size(), 1) << c.line;
        ASSERT_EQ(desk.dialogs.shown().size(), 1) << c.line;
        EXPECT_EQ(desk.dialogs.shown().front().heading, QStringLiteral("確認"));
        EXPECT_EQ(desk.dialogs.shown().front().text,
                  QStringLiteral("[保存できませんでした]") + c.label +
                      QStringLiteral("が長すぎます。\r\n") + tooLong);
    }
}

// Zip is 8 characters against a limit of 7, and Tel is 16 against 15. Only the zip is reported, so
// the zip is checked first and the check stops at the first failure. SenderName has no length
// check.
TEST(HistoryRecorder, FirstTooLongValueIsTheOneReported)
{
    Desk desk(20);
    desk.session.singleData[L::Tel] = QStringLiteral("03-1234-5678-999");
    desk.session.singleData[L::Zip] = QStringLiteral("100-0005");
    desk.session.singleData[L::SenderName] = QString(200, QChar(u'送')); // not checked
    EXPECT_EQ(desk.recorder.writeHistory(Picked, Today), 1);
    EXPECT_EQ(
        desk.dialogs.shownTexts(),
        QStringList{QStringLiteral("[保存できませんでした]郵便番号が長すぎます。\r\n100-0005")});
}

// With the sender table dropped, the insert fails. One dialog then carries the failure heading,
// the SQLite error code and the file path.
TEST(HistoryRecorder, RefusedRowIsReportedInOneMessage)
{
    Desk desk(20);
    ASSERT_EQ(dbExec(desk.dialogs, desk.session.folders().membersDbPath(),
                     QStringLiteral("DROP TABLE sender")),
              1);
    EXPECT_EQ(desk.recorder.recordWithoutPrinting(false, Picked, Today), 1);
    ASSERT_EQ(desk.dialogs.shown().size(), 1);
    EXPECT_EQ(desk.dialogs.shown().at(0).heading, QStringLiteral("確認"));
    EXPECT_EQ(
        desk.dialogs.shown().at(0).text,
        QStringLiteral("送信記録の登録に失敗しました\r\n"
                       "送付履歴のファイルが処理を受け付けませんでした（SQLite エラー 1）。\r\n") +
            desk.session.folders().membersDbPath());
}

// A print job's rows go in together: one the database refuses leaves none, and
// a job that ends without its commit leaves none either.
TEST(HistoryJob, RowsOfOneJobAreWrittenAllOrNone)
{
    // The trigger aborts any insert whose namae1 is 'refused', so the second of three rows fails
    // partway through the job.
    Desk desk(40);
    ASSERT_EQ(dbExec(desk.dialogs, desk.session.folders().membersDbPath(),
                     QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON sender "
                                    "WHEN NEW.namae1 = 'refused' BEGIN SELECT RAISE(ABORT, 'no'); "
                                    "END")),
              1);
    const auto rowFor = [&desk](const char *name) {
        desk.session.singleData[L::Name] = QString::fromLatin1(name);
        // historyRow builds a row without writing it.
        return *desk.recorder.historyRow(Picked, Today);
    };
    {
        HistoryJob job(desk.session);
        for (const char *name : {"first", "refused", "third"})
            job.add(rowFor(name));
        // The commit fails, yet rows() still counts all three rows added. The failure text starts
        // with the same heading RefusedRowIsReportedInOneMessage shows.
        EXPECT_FALSE(job.commit());
        EXPECT_EQ(job.rows(), 3);
        EXPECT_TRUE(job.failure().startsWith(QStringLiteral("送信記録の登録に失敗しました\r\n")));
    }
    // The table is empty: even "first", inserted before the refused row, is gone.
    EXPECT_TRUE(desk.rows().isEmpty());
    // The print that owns the job tells the user, once.
    EXPECT_TRUE(desk.dialogs.shown().isEmpty());

    {
        // The job is destroyed without a commit, so the row it holds is not kept.
        HistoryJob unfinished(desk.session);
        unfinished.add(rowFor("first"));
    }
    EXPECT_TRUE(desk.rows().isEmpty());

    HistoryJob job(desk.session);
    job.add(rowFor("first"));
    job.add(rowFor("second"));
    EXPECT_TRUE(job.commit());
    EXPECT_EQ(desk.rows(QStringLiteral("namae1")),
              (QStringList{QStringLiteral("first;"), QStringLiteral("second;")}));
}

// A batch reads the members file through the connection it keeps open while
// its history grows: the job writes through that same connection, so the
// reads go on however much the transaction holds.
TEST(HistoryJob, SharesTheBatchConnectionForItsRows)
{
    Desk desk(40);
    // The batch opens its own connection before the job exists.
    SQLiteDatabase batch(desk.session.folders().membersDbPath());
    batch.execSQL(QStringLiteral("PRAGMA cache_size = 1")); // spills to the file at once
    // Given the batch connection, the job writes through it instead of opening another.
    HistoryJob job(desk.session, &batch);
    for (int n = 0; n < 200; ++n) {
        desk.session.singleData[L::Name] = QStringLiteral("n%1").arg(n);
        job.add(*desk.recorder.historyRow(Picked, Today));
        // The batch's own connection sees the job's rows before the commit.
        ASSERT_EQ(batch.getTable(QStringLiteral("SELECT count(*) FROM sender")).fieldAsString(0),
                  QString::number(n + 1));
    }
    // After the commit, a separate connection sees all 200 rows.
    ASSERT_TRUE(job.commit());
    EXPECT_EQ(desk.rows().size(), 200);
}

TEST(HistoryRecorder, ButtonRecordsWithoutDestinationFromTheSettingsPage)
{
    for (const bool settingsPage : {true, false}) {
        Desk desk(30);
        EXPECT_EQ(desk.recorder.recordWithoutPrinting(settingsPage, Picked, Today), 0);
        const QString userId = settingsPage ? QString() : QStringLiteral("L7");
        EXPECT_EQ(desk.rows(QStringLiteral("userid")), QStringList{userId + u';'});
        // recordWithoutPrinting writes the userid it used back into the session's DestinationId
        // line.
        EXPECT_EQ(desk.session.singleData.at(L::DestinationId), userId);
        ASSERT_EQ(desk.dialogs.shown().size(), 1);
        EXPECT_EQ(desk.dialogs.shown().front().heading, QStringLiteral("確認"));
        EXPECT_EQ(desk.dialogs.shown().front().text, QStringLiteral("送信記録を登録しました"));
    }
}

} // namespace
