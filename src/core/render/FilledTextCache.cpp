/*
 * Caches the work of filling text outlines. outline() builds glyph paths, using a regular face
 * plus a widening band when SyntheticBold applies. filled() renders such an outline into an image
 * with a row gradient from rowBrush(). Both results live in QCaches keyed by font key and text,
 * and filled() by area, colours and h as well.
 */
#include "render/FilledTextCache.h"

#include "render/SyntheticBold.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QString outlineKey(const QFont &font, const QString &text)
{
    // The newline keeps a font key and a text from running into a key that another pair also
    // makes.
    return font.key() + u'\n' + text;
}

} // namespace

FilledTextCache::Outline FilledTextCache::outline(const QFont &font, const QString &text)
{
    const QString key = outlineKey(font, text);
    // A hit hands back a copy; the cache keeps ownership of the stored outline.
    if (const Outline *cached = mOutlines.object(key))
        return *cached;
    // QCache takes ownership on insert.
    auto *made = new Outline;
    const int ascent = QFontMetrics(font).ascent();
    if (SyntheticBold::applies(font)) {
        made->glyphs.addText(0, ascent, SyntheticBold::regular(font), text);
        made->widening = SyntheticBold::widening(made->glyphs, font.pixelSize());
    } else {
        made->glyphs.addText(0, ascent, font, text);
    }
    // Copied first, because insert() may delete the object at once when it costs more than the
    // cache holds, or evict it later.
    const Outline result = *made;
    mOutlines.insert(
        key, made,
        int(std::max<qsizetype>(1, made->glyphs.elementCount() + made->widening.elementCount())));
    return result;
}

void FilledTextCache::Outline::fill(QPainter &painter, const QBrush &brush, QPointF at) const
{
    painter.fillPath(glyphs.translated(at), brush);
    if (!widening.isEmpty())
        painter.fillPath(widening.translated(at), brush);
}

QImage FilledTextCache::filled(const QFont &font, const QString &text, QSize area, QColor top,
                               QColor bottom, int h)
{
    // Each parameter that changes the pixels is part of the key, so two fills differing only in
    // colour or h are cached apart.
    const QString key = QStringLiteral("%1\n%2x%3 %4 %5 %6")
                            .arg(outlineKey(font, text))
                            .arg(area.width())
                            .arg(area.height())
                            .arg(top.rgb())
                            .arg(bottom.rgb())
                            .arg(h);
    if (const QImage *cached = mImages.object(key))
        return *cached;
    // Premultiplied ARGB on a transparent fill, so everything outside the glyphs stays
    // see-through.
    auto *image = new QImage(area, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        QPainter painter(image);
        outline(font, text).fill(painter, rowBrush(top, bottom, h, area.height(), 0), QPointF());
    }
    const QImage result = *image;
    // Cost in kilobytes, at least 1, against the 64 MB cap.
    mImages.insert(key, image, int(std::max<qsizetype>(1, image->sizeInBytes() / 1024)));
    return result;
}

QColor FilledTextCache::rowColour(QColor top, QColor bottom, int i, int h)
{
    // Integer arithmetic truncates toward zero. From 0 to 255 with h 4, rows 1, 2 and 4 give 63,
    // 127 and 255; from 255 down to 0, row 1 gives 192.
    const auto channel = [i, h](int from, int to) { return from + i * (to - from) / h; };
    return QColor(channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                  channel(top.blue(), bottom.blue()));
}

QBrush FilledTextCache::rowBrush(QColor top, QColor bottom, int h, int rows, int firstRow)
{
    // Equal colours need no texture.
    if (top == bottom)
        return QBrush(top);
    // The brush tiles this one-pixel-wide column, so rows past `rows` repeat from the top.
    QImage texture(1, rows, QImage::Format_RGB32);
    for (int i = 0; i < rows; ++i)
        texture.setPixel(0, i, rowColour(top, bottom, i, h).rgb());
    QBrush brush(texture);
    // Shifts the texture so that its row 0 falls on device row firstRow.
    brush.setTransform(QTransform::fromTranslate(0, firstRow));
    return brush;
}
