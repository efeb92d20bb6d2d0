/*
 * Mounts a 256 KiB tmpfs on the temporary folder so a test can fill it. put and contentOf write
 * and read files there, and fill takes up the remaining space.
 */
#include "support/FullDisk.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

FullDisk::FullDisk()
{
    // mMounted stays false if the folder could not be made or the mount is refused, for example
    // without the needed privilege.
    mMounted = mDir.isValid() && ::mount("tmpfs", QFile::encodeName(mDir.path()).constData(),
                                         "tmpfs", 0, "size=256k") == 0;
}

FullDisk::~FullDisk()
{
    // A detached unmount succeeds even while files on it are still open.
    if (mMounted)
        ::umount2(QFile::encodeName(mDir.path()).constData(), MNT_DETACH);
}

bool FullDisk::put(const QString &name, const QByteArray &content) const
{
    QFile file(filePath(name));
    // The flush makes a write that only partly fits fail here.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

QByteArray FullDisk::contentOf(const QString &name) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FullDisk::fill() const
{
    const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(512, 'x');
    // Writes 512-byte blocks until write returns 0 or -1, which happens once the file system is
    // full.
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    ::close(fd);
}
