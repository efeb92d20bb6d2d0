#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the event loop until the flag is set or two seconds pass.
bool waitFor(const bool &flag)
{
    QDeadlineTimer deadline(2000);
    while (!flag && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return flag;
}

TEST(SingleCopy, ALaterStartAsksTheFirstCopyToComeForward)
{
    QTemporaryDir home;
    const QString work = home.filePath(QStringLiteral("orvanel/draymo_xe2"));
    SingleInstance first(work);
    bool raised = false;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&] { raised = true; });
    ASSERT_TRUE(first.claim());

    SingleInstance second(work);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(waitFor(raised));

    // Another edition, or another data home, is another program.
    EXPECT_TRUE(SingleInstance(home.filePath(QStringLiteral("orvanel/vindra_xe2"))).claim());
}

// With a real first copy: a start on its data home is refused while it runs,
// and once it is killed outright the lock it left is taken over.
TEST(SingleCopy, TheRunningProgramHoldsItsEditionAndACrashReleasesIt)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVANEL_DIST_DIR "/vindra_xe2"), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString work = home.filePath(QStringLiteral("orvanel/vindra_xe2"));
    for (int i = 0; i < 200 && !QFileInfo::exists(work + QStringLiteral("/running.lock")); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(work + QStringLiteral("/running.lock")));

    EXPECT_FALSE(SingleInstance(work).claim());
    EXPECT_EQ(program.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/running.lock")));
    EXPECT_TRUE(SingleInstance(work).claim());
}

} // namespace
