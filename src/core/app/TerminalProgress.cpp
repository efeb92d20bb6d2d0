#include "app/TerminalProgress.h"

#include <unistd.h>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void askToStop(int)
{
    interrupted = 1;
}

} // namespace

TerminalProgress::TerminalProgress(int fd)
    : mFd(fd)
    , mTerminal(isatty(fd) == 1)
{
    interrupted = 0;
    struct sigaction action = {};
    action.sa_handler = &askToStop;
    sigemptyset(&action.sa_mask);
    // The handler is reset once it has run, so a second Ctrl+C ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &mFormerInterrupt);
}

TerminalProgress::~TerminalProgress()
{
    sigaction(SIGINT, &mFormerInterrupt, nullptr);
    if (mShown)
        show(QString());
}

void TerminalProgress::start(const QString &task, qsizetype steps)
{
    mTask = task;
    mSteps = steps;
}

bool TerminalProgress::advance(qsizetype done, QStringView)
{
    if (mTerminal && mPace.due(done, mSteps))
        show(countText(mTask, done, mSteps));
    return interrupted == 0;
}

void TerminalProgress::show(const QString &line)
{
    // Back to the start of the line, the text, and the rest of an older, longer line cleared.
    const QByteArray bytes = "\r" + line.toUtf8() + "\033[K";
    mShown = !line.isEmpty();
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t now = ::write(mFd, bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return;
        written += now;
    }
}
