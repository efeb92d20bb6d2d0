#pragma once

#include <QByteArray>
#include <QProcess>

// A pseudo-terminal that a child program takes as its standard error, as when
// a user runs it in a terminal: what the program draws there can be waited for.
class TerminalStderr
{
public:
    TerminalStderr();
    ~TerminalStderr();
    TerminalStderr(const TerminalStderr &) = delete;
    TerminalStderr &operator=(const TerminalStderr &) = delete;

    bool isOpen() const { return mMaster >= 0; }
    // Makes the terminal the standard error of the process started next.
    void attach(QProcess &process) const;
    // Reads until the text has been drawn or the process has ended; true when drawn.
    bool waitFor(const QByteArray &text, QProcess &process, int timeoutMs = 60000);
    // Everything drawn so far, or up to the process's end once it has ended.
    QByteArray drawn(QProcess &process);

private:
    void read();

    int mMaster = -1;
    QByteArray mSlavePath;
    QByteArray mDrawn;
};
