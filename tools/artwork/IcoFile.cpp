/*
 * Encodes every image to PNG in memory before opening the target, so an unencodable or oversized
 * image returns false without touching the file. It then writes the 6-byte header, one 16-byte
 * directory entry per image and the PNG data through QSaveFile, which replaces the target only on
 * commit.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QSaveFile>

namespace IcoFile {

bool write(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Each side must fit the one-byte size field, where 256 is stored as 0.
        if (image.width() > 256 || image.height() > 256 || !image.save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved 0, type 1 for an icon, then the image count.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Data starts after the header and the entries; for seven images that is 6 + 112 = 118.
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(pngs[i].size()) << offset;
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), png.size());
    // The stream status is checked before commit, so a failed write discards the temporary file.
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace IcoFile
