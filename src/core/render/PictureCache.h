#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

// Picture files read once and kept until the file on disk changes, each with
// its last smoothly scaled copy, so that redrawing a style touches no file.
class PictureCache
{
public:
    // The picture at path; a null image when it cannot be read.
    QImage picture(const QString &path);
    // The picture scaled smoothly to size; a null image when it cannot be read.
    QImage scaled(const QString &path, QSize size);

private:
    struct Entry
    {
        QDateTime modified;
        qint64 bytes = -1;
        QImage original;
        QImage scaled;
    };
    Entry *current(const QString &path);

    QHash<QString, Entry> mEntries;
};
