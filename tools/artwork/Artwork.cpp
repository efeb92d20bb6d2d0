/*
 * Paints one product's artwork with QPainter. icon draws a gradient rounded tile and, from 32 px
 * up, a white label with a stripe, grey lines and a round badge holding the initial. picture
 * places a 48 px icon beside the title, and banner fills a fixed 400×30 strip. The icon's geometry
 * is expressed as fractions of its side, so one routine serves every size.
 */
#include "Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// If this family is not installed, Qt substitutes another font, and picture()'s width, measured
// from the font, changes with it.
const QString Gothic = QStringLiteral("IPAexGothic");

QImage transparentImage(int width, int height)
{
    // A QImage's pixels start undefined, so it is filled with transparency before any painting.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont gothic(qreal pixelSize, bool bold)
{
    QFont font(Gothic);
    // Rounded and kept at least 1, since a pixel size below 1 is not accepted. For example, 16 ×
    // 0.72 = 11.52 gives 12.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    // Glyph outlines are not snapped to the pixel grid, so the letter scales evenly across icon
    // sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

Artwork::Artwork(const QColor &colour, const QString &initial, const QString &title,
                 const QString &bannerText)
    : mColour(colour)
    , mInitial(initial)
    , mTitle(title)
    , mBannerText(bannerText)
{}

QImage Artwork::icon(int size) const
{
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // The tile: a rounded square shaded from light to the product's colour.
    QLinearGradient shade(0, 0, 0, s);
    shade.setColorAt(0, mColour.lighter(135));
    shade.setColorAt(1, mColour.darker(115));
    // The tile is inset by 3% on each side; at 48 px it runs from 1.44 to 46.56.
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, s * 0.2, s * 0.2);

    // Of IconSizes, only 16 and 24 take this branch.
    if (size < 32) {
        // Too small for the label: the initial alone.
        painter.setPen(Qt::white);
        painter.setFont(gothic(s * 0.72, true));
        painter.drawText(tile, Qt::AlignCenter, mInitial);
        return image;
    }

    // The label: a white sheet with a coloured stripe, written lines and the initial.
    const QRectF sheet(s * 0.17, s * 0.2, s * 0.66, s * 0.62);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(sheet, s * 0.05, s * 0.05);
    painter.setBrush(mColour.darker(110));
    painter.drawRect(QRectF(sheet.left(), sheet.top() + s * 0.08, sheet.width(), s * 0.06));
    painter.setBrush(QColor(170, 170, 170));
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + s * (0.24 + i * 0.1);
        painter.drawRect(QRectF(sheet.left() + s * 0.06, y, s * (i == 2 ? 0.2 : 0.28), s * 0.035));
    }
    // The badge is a 0.26·s square ending 0.04·s inside the sheet's right edge and 0.06·s above
    // its bottom.
    const QRectF badge(sheet.right() - s * 0.3, sheet.bottom() - s * 0.32, s * 0.26, s * 0.26);
    painter.setBrush(mColour);
    painter.drawEllipse(badge);
    painter.setPen(Qt::white);
    painter.setFont(gothic(s * 0.17, true));
    painter.drawText(badge, Qt::AlignCenter, mInitial);
    return image;
}

QImage Artwork::picture() const
{
    const int height = 48;
    const QFont font = gothic(20, true);
    const int textWidth = QFontMetrics(font).horizontalAdvance(mTitle);
    // Width is the 48 px icon, a 12 px gap, the title and an 8 px margin. The text box starts at
    // 58, is textWidth + 4 wide and ends inside the image.
    QImage image = transparentImage(height + 12 + textWidth + 8, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, icon(height));
    painter.setFont(font);
    painter.setPen(mColour.darker(120));
    painter.drawText(QRectF(height + 10, 0, textWidth + 4, height), Qt::AlignVCenter, mTitle);
    return image;
}

QImage Artwork::banner() const
{
    const int width = 400;
    const int height = 30;
    // RGB32 has no alpha; the gradient fill covers every pixel, so no clearing is needed.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, width, 0);
    shade.setColorAt(0, mColour.darker(110));
    shade.setColorAt(0.7, mColour.lighter(150));
    shade.setColorAt(1, QColor(250, 250, 250));
    painter.fillRect(image.rect(), shade);

    // A row of small labels across the strip, fading out to the right.
    for (int i = 0; i < 7; ++i) {
        QColor sheet = Qt::white;
        // Alpha falls from 0.35 to 0.08 at i = 6; the last label ends at x 376, inside the 400 px
        // width.
        sheet.setAlphaF(0.35 - i * 0.045);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sheet);
        painter.drawRoundedRect(QRectF(150 + i * 34, 6, 22, 18), 2, 2);
    }
    painter.setPen(Qt::white);
    painter.setFont(gothic(15, true));
    painter.drawText(QRectF(12, 0, width - 24, height), Qt::AlignVCenter, mBannerText);
    return image;
}
