/*
 * Runs the command-line tool's check command as a child process against a fixture address book in
 * a temporary data home, and checks its contract. Each finding must be one tab-separated line. The
 * exit code must be 0 for none, 1 for findings, 2 for a wrong command line and 3 when interrupted.
 * Print must refuse flagged labels unless forced, and Ctrl+C must stop a long run without output.
 * The fixture backdates two sender records so that the duplicate finding can carry its date.
 */
#include "store/SQLiteDatabase.h"
#include "support/CheckFixture.h"
#include "support/TerminalStderr.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// exitCode stays -1 when the tool did not finish in time, so every exit-code assertion fails for a
// hang.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The fixture address book of edition 30 in a data home, its parcel to
// destination 20 recorded two days ago and the one to 22 ten days ago.
class CliCheckTest : public ::testing::Test
{
protected:
    CliCheckTest()
    {
        const QString database = mHome.filePath(QStringLiteral("orvanel/database"));
        QDir().mkpath(database);
        const QString members = database + QStringLiteral("/membersXe2.db3");
        loadCheckFixture(database + QStringLiteral("/addressXe2.db3"), members);
        SQLiteDatabase history(members);
        const QDate today = QDate::currentDate();
        // The dates are stored as ISO strings counted back from today, so the two-day and ten-day
        // ages hold whenever the test runs.
        for (const auto &[id, daysAgo] : {std::pair{20, 2}, std::pair{22, 10}})
            history.execSQL(QStringLiteral("UPDATE sender SET senderdate=? WHERE userid=?"),
                            {today.addDays(-daysAgo).toString(Qt::ISODate), QString::number(id)});
    }

    CliResult run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"), arguments);
        // Standard input is written and closed before waiting, so a command that reads
        // destinations from "-" sees the end of input instead of blocking.
        cli.write(input);
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000))
            return {};
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                QString::fromUtf8(cli.readAllStandardError())};
    }

    CliResult check(const QStringList &arguments, const QByteArray &input = {}) const
    {
        // Every check here targets edition 30, with the caller's arguments appended after it.
        return run(QStringList{QStringLiteral("check"), QStringLiteral("--edition"),
                               QStringLiteral("30")} +
                       arguments,
                   input);
    }

    QTemporaryDir mHome;
};

TEST_F(CliCheckTest, PrintsOneLinePerFindingWithItsIdAndKind)
{
    const CliResult result = check({QStringLiteral("--all")});
    ASSERT_EQ(result.exitCode, 1) << result.err.toStdString();
    QStringList pairs;
    // Each line must split into id, kind and a non-empty detail. The id-kind pairs are compared in
    // order, so a repeated pair such as 43 overflow must appear twice.
    for (const QString &line : result.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        EXPECT_FALSE(fields[2].isEmpty()) << line.toStdString();
        pairs.append(fields[0] + u' ' + fields[1]);
        // Destination 22, ten days back, is among the clean destinations below, so only the
        // two-day-old record is reported, and its detail must carry that date.
        if (fields[0] == u"20")
            EXPECT_TRUE(fields[2].contains(QDate::currentDate().addDays(-2).toString(Qt::ISODate)))
                << line.toStdString();
    }
    EXPECT_EQ(pairs, (QStringList{"4 overflow",  "20 duplicate",  "30 zipcode",    "31 zipcode",
                                  "32 zipcode",  "33 prefecture", "34 prefecture", "35 prefecture",
                                  "36 tel",      "37 tel",        "38 tel",        "39 missing",
                                  "40 missing",  "41 missing",    "42 overflow",   "43 overflow",
                                  "43 overflow", "44 zipcode",    "44 tel",        "44 missing"}));
}

TEST_F(CliCheckTest, ExitsWithNothingForCleanLabelsAndTwoForAWrongCommandLine)
{
    const CliResult clean =
        check({QStringLiteral("--destinations-from"), QStringLiteral("-")}, "1\n5\n\n7\n21\n22\n");
    EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out, QString());

    const CliResult one = check({QStringLiteral("--destination"), QStringLiteral("1"),
                                 QStringLiteral("--destination"), QStringLiteral("38")});
    EXPECT_EQ(one.exitCode, 1);
    // Only destination 38 is reported, because 1 is clean.
    EXPECT_TRUE(one.out.startsWith(QStringLiteral("38\ttel\t"))) << one.out.toStdString();

    // Each entry is wrong in one way: no edition, no selection, edition 70, --all together with a
    // destination, a non-numeric destination, or a stray argument.
    const QList<QStringList> wrong{
        {QStringLiteral("check")},
        {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("30")},
        {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("70"),
         QStringLiteral("--all")},
        {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("30"),
         QStringLiteral("--all"), QStringLiteral("--destination"), QStringLiteral("1")},
        {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("30"),
         QStringLiteral("--destination"), QStringLiteral("x")},
        {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("30"),
         QStringLiteral("--all"), QStringLiteral("extra")},
    };
    for (const QStringList &arguments : wrong) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.out, QString()) << arguments.join(u' ').toStdString();
    }
}

TEST_F(CliCheckTest, PrintRefusesWhatTheCheckFindsUnlessForced)
{
    const QString pdf = mHome.filePath(QStringLiteral("label.pdf"));
    const QStringList print{QStringLiteral("print"), QStringLiteral("--edition"),
                            QStringLiteral("30"),    QStringLiteral("--destination"),
                            QStringLiteral("1"),     QStringLiteral("--destination"),
                            QStringLiteral("38"),    QStringLiteral("--no-history"),
                            QStringLiteral("--pdf"), pdf};
    const CliResult refused = run(print);
    EXPECT_EQ(refused.exitCode, 1);
    // The refusal must quote the flagged value and leave no PDF. With --force the same value is
    // still reported on standard error, but the PDF is written.
    EXPECT_TRUE(refused.err.contains(QStringLiteral("3-1234-5678"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    const CliResult forced = run(print + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(forced.err.contains(QStringLiteral("3-1234-5678"))) << forced.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// A long check in a terminal shows its progress there; Ctrl+C stops it with
// nothing reported and an exit code that says it did not run through.
TEST_F(CliCheckTest, CtrlCStopsALongCheckWithNothingReported)
{
    TerminalStderr terminal;
    ASSERT_TRUE(terminal.isOpen());
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
    cli.setProcessEnvironment(env);
    // Standard error goes to a terminal that the test reads, since the progress text appears only
    // there.
    terminal.attach(cli);
    // A label with findings, again and again.
    const QString ids = mHome.filePath(QStringLiteral("ids.txt"));
    QFile file(ids);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 100000 copies of destination 44, which has three findings, keep the check running long
    // enough to be interrupted.
    file.write(QByteArray("44\n").repeated(100000));
    file.close();
    cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
              {QStringLiteral("check"), QStringLiteral("--edition"), QStringLiteral("30"),
               QStringLiteral("--destinations-from"), ids});
    // SIGINT is sent only after the progress text has reached the terminal, so the check is known
    // to be under way.
    ASSERT_TRUE(terminal.waitFor("印刷前の確認をしています…", cli, 20000))
        << terminal.drawn(cli).toStdString();
    ::kill(pid_t(cli.processId()), SIGINT);
    const QString drawn = QString::fromUtf8(terminal.drawn(cli));

    // A normal exit shows that the tool handled SIGINT itself rather than being terminated by it.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "stopped, not killed";
    EXPECT_EQ(cli.exitCode(), 3);
    EXPECT_TRUE(drawn.contains(QStringLiteral("stopped"))) << drawn.toStdString();
    EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
}

} // namespace
