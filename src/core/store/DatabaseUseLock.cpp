#include "store/DatabaseUseLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace {

// Hidden, so that a listing of the folder shows only the database files.
const QString LockFileName = QStringLiteral("/.in-use.lock");

} // namespace

DatabaseUseLock::DatabaseUseLock(const QString &databaseFolder, Mode mode,
                                 std::chrono::milliseconds wait)
{
    mFd = ::open(QFile::encodeName(databaseFolder + LockFileName).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mFd < 0) {
        // A folder that cannot take the lock file cannot take a restore's files
        // either: nothing can replace the files under shared work there.
        mHeld = mode == Mode::Shared;
        return;
    }
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!(mHeld = ::flock(mFd, operation) == 0) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

DatabaseUseLock::~DatabaseUseLock()
{
    // Closing the file releases the lock.
    if (mFd >= 0)
        ::close(mFd);
}
