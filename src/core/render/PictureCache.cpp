/*
 * Keeps each picture file's decoded image, keyed by path, plus one scaled copy per path. Each call
 * restats the file and reads it again when its modification time or size has changed, so callers
 * see edits without clearing anything.
 */
#include "render/PictureCache.h"

#include <QFileInfo>
#include <QImageReader>

PictureCache::Entry *PictureCache::current(const QString &path)
{
    const QFileInfo info(path);
    // A vanished file drops its entry, so a file put back later is read afresh.
    if (!info.isFile()) {
        mEntries.remove(path);
        return nullptr;
    }
    Entry &entry = mEntries[path];
    // A new entry's default time and zero size also make a file with content read on first use.
    if (entry.modified != info.lastModified() || entry.bytes != info.size()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // The scaled copy is cleared with the new image, so an old scaled picture is never served.
        entry = Entry{info.lastModified(), info.size(), reader.read(), {}};
    }
    // An unreadable file keeps its entry, so it is not read again until its time or size changes.
    return entry.original.isNull() ? nullptr : &entry;
}

QImage PictureCache::picture(const QString &path)
{
    const Entry *entry = current(path);
    return entry ? entry->original : QImage();
}

QImage PictureCache::scaled(const QString &path, QSize size)
{
    Entry *entry = current(path);
    if (!entry)
        return {};
    // Only the last size is kept, so two sizes asked for in turn rescale every time.
    if (entry->scaled.size() != size)
        entry->scaled =
            entry->original.size() == size
                ? entry->original
                : entry->original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return entry->scaled;
}
