#pragma once

#include "app/ProgressPace.h"
#include "app/WorkProgress.h"

#include <csignal>

// Long work of the command line: one line of progress on a terminal, rewritten
// in place and cleared at the end, and nothing at all when the output goes to
// a file or a pipe, so scripts and logs stay clean. While it lives, Ctrl+C
// (SIGINT) asks the work to stop instead of killing the program, so the work
// undoes what it began; a second Ctrl+C kills as usual.
class TerminalProgress : public WorkProgress
{
public:
    explicit TerminalProgress(int fd);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    void start(const QString &task, qsizetype steps) override;
    bool advance(qsizetype done, QStringView note = {}) override;

private:
    void show(const QString &line);

    int mFd;
    bool mTerminal;
    bool mShown = false;
    QString mTask;
    qsizetype mSteps = 0;
    ProgressPace mPace;
    struct sigaction mFormerInterrupt;
};
