/*
 * Starts the built program in a throwaway data home with an offscreen display, once per signal,
 * sends it SIGTERM or SIGINT, and checks that the run ends normally with code 0 after writing its
 * settings files under that data home.
 */
#include "app/WindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// A stop request from outside runs the normal close sequence and ends with 0.
TEST(StopSignal, TermAndIntCloseTheWindowAndSaveEverything)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ORVANEL_DIST_DIR "/vindra_xe2"), {});
        ASSERT_TRUE(program.waitForStarted());

        const QString work = home.filePath(QStringLiteral("orvanel/vindra_xe2"));
        // Polls for up to about five seconds (100 × 50 ms) until the program has created its ini
        // folder.
        for (int i = 0; i < 100 && !QFileInfo::exists(work + QStringLiteral("/ini")); ++i)
            QThread::msleep(50);
        QThread::msleep(500);
        ::kill(static_cast<pid_t>(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(10000));
        // NormalExit means the process returned an exit code rather than being ended by the
        // signal; the streamed number names the failing signal.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/ini/vindra_xe2.xml")));
        EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/conf/vindra_xe2.conf")));
    }
}

} // namespace
