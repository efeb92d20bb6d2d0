/*
 * Makes a PDF printed over an existing file take its place only when whole. The constructor picks
 * a write path: the target plus ".part" for a missing or regular file, the target itself
 * otherwise. After the job, commit() or discard() settles that path.
 */
#include "render/PdfReplacement.h"

#include "render/WrittenPdf.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

PdfReplacement::PdfReplacement(const QString &target)
    : mTarget(target)
    , mWritePath(target)
{
    const QFileInfo info(target);
    // A device or other non-regular target cannot be renamed over, so the job writes to it
    // directly.
    if (!info.exists() || info.isFile())
        mWritePath = target + QStringLiteral(".part");
}

bool PdfReplacement::commit() const
{
    const bool whole = WrittenPdf::isWhole(mWritePath);
    // A direct write has nothing to move; it only reports whether the PDF is whole.
    if (mWritePath == mTarget)
        return whole;
    if (!whole) {
        QFile::remove(mWritePath);
        return false;
    }
    // rename() replaces an existing target in one step; QFile::rename would
    // have to remove it first.
    if (std::rename(QFile::encodeName(mWritePath).constData(),
                    QFile::encodeName(mTarget).constData()) == 0)
        return true;
    // A failed rename also removes the scratch file, leaving the target as it was.
    QFile::remove(mWritePath);
    return false;
}

void PdfReplacement::discard() const
{
    // A direct write is left in place.
    if (mWritePath != mTarget)
        QFile::remove(mWritePath);
}
