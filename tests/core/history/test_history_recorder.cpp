#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "history/HistoryRecorder.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "waybill/SingleDataLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

namespace L = SingleDataLine;

const QDate Today(2024, 5, 20);
const PrintDate Picked{QDate(2024, 6, 1), false};

// A members file with its tables and a composed waybill with every line filled.
class Desk
{
public:
    explicit Desk(int edition)
        : session(Editions::byCode(edition), makeFolders(root.path()), dialogs)
        , recorder(session)
    {
        QDir().mkpath(session.folders().database);
        createMembersDb(session.folders().membersDbPath());
        session.singleData = QStringList(L::LineCount);
        for (int n = 0; n < L::LineCount; ++n)
            session.singleData[n] = QStringLiteral("L%1").arg(n);
    }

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
    desk.session.singleData[L::Name] = QStringLiteral("O'Hara\r\n様");
    ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0);
    EXPECT_TRUE(desk.dialogs.shown().isEmpty());
    EXPECT_EQ(
        desk.rows(),
        QStringList{QStringLiteral(
            "1;;2024-06-01;40;L7;O'Hara様;;;;L12;L13;L14;L41;L15;;L17;L18;L19;L20;L21;L22;L23;"
            ";;L26;L27;L28;L29;;L32;L33;L34;L35;L36;;L38;L39;L40;;")});
}

TEST(HistoryRecorder, AmountsAreKeptForTheEditionsThatPrintThem)
{
    const struct
    {
        int edition;
        QString uriage;
        QString daibiki;
    } cases[] = {{10, "1200", ""}, {20, "", ""}, {30, "", "3400"}, {50, "", ""}, {60, "", ""}};
    for (const auto &c : cases) {
        Desk desk(c.edition);
        desk.session.singleData[L::Uriage] = QStringLiteral("1200");
        desk.session.singleData[L::Daibiki] = QStringLiteral("3400");
        ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0) << c.edition;
        EXPECT_EQ(desk.rows(QStringLiteral("kind,uriage,daibiki")),
                  QStringList{QStringLiteral("%1;%2;%3;").arg(c.edition).arg(c.uriage, c.daibiki)});
    }
}

TEST(HistoryRecorder, SuppressedPrintDateRecordsToday)
{
    Desk desk(50);
    ASSERT_EQ(desk.recorder.writeHistory({QDate(2024, 6, 1), true}, Today), 0);
    ASSERT_EQ(desk.recorder.writeHistory(Picked, Today), 0);
    EXPECT_EQ(desk.rows(QStringLiteral("senderdate")),
              (QStringList{QStringLiteral("2024-05-20;"), QStringLiteral("2024-06-01;")}));
}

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

TEST(HistoryRecorder, RefusedRowIsReportedAsAFailure)
{
    Desk desk(20);
    ASSERT_EQ(dbExec(desk.dialogs, desk.session.folders().membersDbPath(),
                     QStringLiteral("DROP TABLE sender")),
              1);
    EXPECT_EQ(desk.recorder.recordWithoutPrinting(false, Picked, Today), 1);
    ASSERT_EQ(desk.dialogs.shown().size(), 2);
    EXPECT_EQ(desk.dialogs.shown().at(0).kind, QStringLiteral("plain"));
    EXPECT_EQ(desk.dialogs.shown().at(0).text, QStringLiteral("ERROR"));
    EXPECT_EQ(desk.dialogs.shown().at(1).heading, QStringLiteral("確認"));
    EXPECT_EQ(desk.dialogs.shown().at(1).text, QStringLiteral("送信記録の登録に失敗しました"));
}

TEST(HistoryRecorder, ButtonRecordsWithoutDestinationFromTheSettingsPage)
{
    for (const bool settingsPage : {true, false}) {
        Desk desk(30);
        EXPECT_EQ(desk.recorder.recordWithoutPrinting(settingsPage, Picked, Today), 0);
        const QString userId = settingsPage ? QString() : QStringLiteral("L7");
        EXPECT_EQ(desk.rows(QStringLiteral("userid")), QStringList{userId + u';'});
        EXPECT_EQ(desk.session.singleData.at(L::DestinationId), userId);
        ASSERT_EQ(desk.dialogs.shown().size(), 1);
        EXPECT_EQ(desk.dialogs.shown().front().heading, QStringLiteral("確認"));
        EXPECT_EQ(desk.dialogs.shown().front().text, QStringLiteral("送信記録を登録しました"));
    }
}

} // namespace
