#pragma once

#include <QString>

// A PDF printed onto the name of an existing file replaces that file only once
// the new one is whole: the job writes beside it under a scratch name, and
// the finished file takes the name in one step. A job that fails, on a full
// disk for instance, leaves the old file as it was.
class PdfReplacement
{
public:
    explicit PdfReplacement(const QString &target);

    const QString &target() const { return mTarget; }
    // Where the job writes: the scratch name, or the target itself when it is
    // no regular file (a device, a pipe) that could be replaced.
    const QString &writePath() const { return mWritePath; }

    // True when the written PDF is whole and carries the target's name now;
    // otherwise the scratch file is gone and the target untouched.
    bool commit() const;
    // For a job that was stopped: the scratch file is gone and the target untouched.
    void discard() const;

private:
    QString mTarget;
    QString mWritePath;
};
