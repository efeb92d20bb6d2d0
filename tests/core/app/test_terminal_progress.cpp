/*
 * Tests that TerminalProgress draws on a terminal and stays silent on a pipe, and how it handles
 * Ctrl+C. runWork reports three steps to a given descriptor. drain reads back, without waiting,
 * whatever reached the other end. The first test compares the exact bytes seen on a
 * pseudo-terminal, and finds none on a pipe. The second raises SIGINT between two advances and
 * compares the SIGINT handler before and after the progress exists.
 */
#include "app/TerminalProgress.h"

#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Everything waiting on the reading end, without blocking.
QByteArray drain(int fd)
{
    // With O_NONBLOCK, read returns -1 once nothing is waiting, so the loop ends instead of
    // blocking; on a pipe whose writing end is closed it returns 0.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, read);
    return bytes;
}

// Reports three steps, the second past the repaint interval, then ends the work.
void runWork(int fd)
{
    TerminalProgress progress(fd);
    progress.start(QStringLiteral("印刷データを作成しています…"), 3);
    EXPECT_TRUE(progress.advance(1));
    QThread::msleep(150);
    EXPECT_TRUE(progress.advance(2));
    EXPECT_TRUE(progress.advance(3));
}

TEST(TerminalProgress, DrawsOneLineOnATerminalAndNothingOnAPipe)
{
    // A pseudo-terminal stands for the user's terminal; its reading end sees what was drawn.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int terminalSide = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminalSide, 0);
    // Raw, so the line arrives as written.
    termios raw;
    tcgetattr(terminalSide, &raw);
    cfmakeraw(&raw);
    tcsetattr(terminalSide, TCSANOW, &raw);
    runWork(terminalSide);
    // drain does not wait, so this pause lets the written bytes reach the reading end first.
    QThread::msleep(50);
    // Step 1 draws no line, and step 2 comes after the 150 ms pause. Each line starts with a
    // carriage return and ends with the erase-to-end-of-line sequence, and the progress clears its
    // line when runWork's object is destroyed.
    EXPECT_EQ(drain(terminal),
              QByteArray("\r印刷データを作成しています… 2 / 3\033[K"
                         "\r印刷データを作成しています… 3 / 3\033[K"
                         "\r\033[K"));
    close(terminalSide);
    close(terminal);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    runWork(pipeEnds[1]);
    close(pipeEnds[1]);
    EXPECT_EQ(drain(pipeEnds[0]), QByteArray());
    close(pipeEnds[0]);
}

TEST(TerminalProgress, CtrlCAsksTheWorkToStopOnlyWhileItRuns)
{
    struct sigaction before;
    sigaction(SIGINT, nullptr, &before);
    {
        TerminalProgress progress(STDERR_FILENO);
        progress.start(QStringLiteral("取り込んでいます…"), 10);
        EXPECT_TRUE(progress.advance(1));
        raise(SIGINT);
        // The signal raised while the progress runs turns every later advance of that same object
        // into a request to stop.
        EXPECT_FALSE(progress.advance(2));
        EXPECT_FALSE(progress.advance(3)) << "the stop holds";
    }
    struct sigaction after;
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "Ctrl+C acts as before once the work is over";

    TerminalProgress next(STDERR_FILENO);
    next.start(QStringLiteral("取り込んでいます…"), 10);
    // A new progress started after the first one was destroyed begins without the earlier stop.
    EXPECT_TRUE(next.advance(1)) << "a stop belongs to the work it was asked of";
}

} // namespace
