#include "render/FilledTextCache.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QString outlineKey(const QFont &font, const QString &text)
{
    return font.key() + u'\n' + text;
}

} // namespace

QPainterPath FilledTextCache::outline(const QFont &font, const QString &text)
{
    const QString key = outlineKey(font, text);
    if (const QPainterPath *cached = mOutlines.object(key))
        return *cached;
    auto *path = new QPainterPath;
    path->addText(0, QFontMetrics(font).ascent(), font, text);
    const QPainterPath result = *path;
    mOutlines.insert(key, path, int(std::max<qsizetype>(1, path->elementCount())));
    return result;
}

QImage FilledTextCache::filled(const QFont &font, const QString &text, QSize area, QColor top,
                               QColor bottom, int h)
{
    const QString key = QStringLiteral("%1\n%2x%3 %4 %5 %6")
                            .arg(outlineKey(font, text))
                            .arg(area.width())
                            .arg(area.height())
                            .arg(top.rgb())
                            .arg(bottom.rgb())
                            .arg(h);
    if (const QImage *cached = mImages.object(key))
        return *cached;
    auto *image = new QImage(area, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        QPainter painter(image);
        painter.fillPath(outline(font, text), rowBrush(top, bottom, h, area.height(), 0));
    }
    const QImage result = *image;
    mImages.insert(key, image, int(std::max<qsizetype>(1, image->sizeInBytes() / 1024)));
    return result;
}

QColor FilledTextCache::rowColour(QColor top, QColor bottom, int i, int h)
{
    const auto channel = [i, h](int from, int to) { return from + i * (to - from) / h; };
    return QColor(channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                  channel(top.blue(), bottom.blue()));
}

QBrush FilledTextCache::rowBrush(QColor top, QColor bottom, int h, int rows, int firstRow)
{
    if (top == bottom)
        return QBrush(top);
    QImage texture(1, rows, QImage::Format_RGB32);
    for (int i = 0; i < rows; ++i)
        texture.setPixel(0, i, rowColour(top, bottom, i, h).rgb());
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(0, firstRow));
    return brush;
}
