#pragma once

#include <QString>

#include <sqlite3.h>

#include <chrono>
#include <thread>

// Holds a lock on an SQLite file through a connection of its own, as another
// program would: "BEGIN EXCLUSIVE" keeps readers and writers out, "BEGIN
// IMMEDIATE" only writers. The lock goes with release(), after a delay in the
// background with releaseAfter(), or at the latest with the object.
class FileLock
{
public:
    explicit FileLock(const QString &path, const char *begin = "BEGIN EXCLUSIVE")
    {
        sqlite3_open(path.toUtf8().constData(), &mDb);
        mHeld = sqlite3_exec(mDb, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~FileLock()
    {
        if (mReleaser.joinable())
            mReleaser.join();
        release();
        sqlite3_close(mDb);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return mHeld; }
    void release() { sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr); }
    void releaseAfter(std::chrono::milliseconds delay)
    {
        mReleaser = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            release();
        });
    }

private:
    sqlite3 *mDb = nullptr;
    bool mHeld = false;
    std::thread mReleaser;
};
