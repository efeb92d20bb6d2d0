/*
 * Opens a pseudo-terminal master in the test process and hands its slave side to a child program
 * as standard error; what the child writes is collected from the non-blocking master into mDrawn.
 * The order is: construct, check isOpen, attach before the process starts, then waitFor or drawn.
 * Every read appends, so mDrawn grows across calls and is never cleared.
 */
#include "TerminalStderr.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

TerminalStderr::TerminalStderr()
{
    mMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (mMaster < 0)
        return;
    if (grantpt(mMaster) != 0 || unlockpt(mMaster) != 0) {
        close(mMaster);
        mMaster = -1;
        return;
    }
    mSlavePath = ptsname(mMaster);
    // Non-blocking, so read's loop ends when ::read returns -1 with nothing pending instead of
    // hanging on an idle terminal.
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
}

TerminalStderr::~TerminalStderr()
{
    if (mMaster >= 0)
        close(mMaster);
}

void TerminalStderr::attach(QProcess &process) const
{
    const QByteArray path = mSlavePath;
    // Runs in the child between fork and exec; only the path is captured, so the lambda needs
    // nothing from this object after attach returns.
    process.setChildProcessModifier([path] {
        const int slave = open(path.constData(), O_RDWR | O_NOCTTY);
        if (slave >= 0) {
            dup2(slave, STDERR_FILENO);
            close(slave);
        }
    });
}

void TerminalStderr::read()
{
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(mMaster, buffer, sizeof buffer)) > 0;)
        mDrawn.append(buffer, got);
}

bool TerminalStderr::waitFor(const QByteArray &text, QProcess &process, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!mDrawn.contains(text) && timer.elapsed() < timeoutMs) {
        // A finished child writes nothing more, so one last read collects what is left and the
        // wait ends even before the timeout.
        if (process.state() == QProcess::NotRunning) {
            read();
            break;
        }
        pollfd ready{mMaster, POLLIN, 0};
        // Waits at most 20 ms for output, so the timeout and the process state are checked again
        // at least that often.
        poll(&ready, 1, 20);
        read();
    }
    return mDrawn.contains(text);
}

QByteArray TerminalStderr::drawn(QProcess &process)
{
    process.waitForFinished(60000);
    read();
    return mDrawn;
}
