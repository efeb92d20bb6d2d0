#pragma once

#include "support/RequiredResource.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder on a small file system of its own that a test fills up, to see what
// a writer does when the disk is full. Mounting needs root; where it is not
// allowed, isReady() is false and the test skips (fails under CI).
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isReady() const { return mMounted; }
    QString filePath(const QString &name) const { return mDir.filePath(name); }
    // Writes a file of that content, to find it unchanged after a failed write.
    bool put(const QString &name, const QByteArray &content) const;
    QByteArray contentOf(const QString &name) const;
    // Takes every free byte.
    void fill() const;

private:
    QTemporaryDir mDir;
    bool mMounted = false;
};

#define SKIP_WITHOUT_FULL_DISK(disk)                                                               \
    REQUIRE_RESOURCE((disk).isReady(), "a small tmpfs file system to fill (mounting needs root)")
