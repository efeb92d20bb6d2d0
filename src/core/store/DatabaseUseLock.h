#pragma once

#include <QString>

#include <chrono>

// A lock on the database folder between copies of the program. Work that
// keeps the database files open across many statements (a print job with its
// history, an import) holds it shared, so any number of them run together; a
// restore, which puts other files in their place, holds it alone. The system
// releases it when a holder ends in any way, a crash included.
class DatabaseUseLock
{
public:
    enum class Mode
    {
        Shared,
        Alone
    };

    // Waits up to `wait` for the lock; held() says whether it was had.
    DatabaseUseLock(const QString &databaseFolder, Mode mode, std::chrono::milliseconds wait);
    ~DatabaseUseLock();
    DatabaseUseLock(const DatabaseUseLock &) = delete;
    DatabaseUseLock &operator=(const DatabaseUseLock &) = delete;

    bool held() const { return mHeld; }

    // How long work waits for a restore to end, and a restore for work.
    static constexpr std::chrono::milliseconds UsualWait{10000};

private:
    int mFd = -1;
    bool mHeld = false;
};
