/*
 * Estimates where a text item's far corner lies, in paper millimetres, by measuring the trimmed
 * text with Qt's font metrics at the preview's pixel size and mapping the pixels back through the
 * zoom. The anchor is cut to tenths first; the extent then depends on the writing mode and the
 * pitch.
 */
#include "style/TextExtent.h"

#include "style/HeldItem.h"
#include "text/NumberText.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cstdint>

namespace {

// The reference character for the extent across the writing direction.
const QString Reference = QStringLiteral("翔");
// Longer texts count as this many characters.
constexpr qsizetype MaxCounted = 256;

// Blanks and control characters around the text do not count.
QString trimmedBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every character up to the space, control characters included, counts as blank, so tabs and
    // line breaks at either end are dropped.
    while (begin < end && text.at(begin) <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1) <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

// Zero or negative metrics fall back to 100 % and 96 dpi, so toPaper never divides by zero.
TextExtent::TextExtent(int zoomPercent, int dpiX, int dpiY)
    : mZoom(zoomPercent > 0 ? zoomPercent : 100)
    , mDpiX(dpiX > 0 ? dpiX : 96)
    , mDpiY(dpiY > 0 ? dpiY : 96)
{}

std::pair<Fixed4, Fixed4> TextExtent::farCorner(const HeldItem &item) const
{
    const QFont itemFont = font(item);
    const QString text = trimmedBlanks(item.text);
    // A text of 300 characters counts as 256 in the pitched and stacked formulas.
    const std::int64_t count = std::min(text.size(), MaxCounted);
    const QString last = text.isEmpty() ? QString() : text.right(1);
    const Fixed4 x = item.x.truncatedToTenth();
    const Fixed4 y = item.y.truncatedToTenth();
    const Fixed4 p = item.pitch;
    const Fixed4 zero;
    // Each character starts p after the previous one, so the last starts at anchor + p × (n − 1);
    // its own extent is added, or subtracted when p is negative. E.g. anchor 10, p 5, 3
    // characters, last 4 wide: 10 + 10 + 4 = 24.
    const auto pitched = [&](Fixed4 anchor, Fixed4 lastExtent) {
        const Fixed4 run = anchor + p * (count - 1);
        return p > zero ? run + lastExtent : run - lastExtent;
    };

    // Mode 1 stacks characters down the paper: the extent across is one reference character, and
    // the length runs along Y.
    if (item.writingMode == 1) {
        const Fixed4 across = x + width(itemFont, Reference);
        if (p == zero) {
            // Without pitch each character takes 1.5 line heights, the last only one: 3 characters
            // of height 4 give 4 × 8 / 2 = 16.
            const Fixed4 h = height(itemFont);
            // (1.5 × n − 0.5) × h, rounded to four places
            return {across, y + Fixed4::quotient(h * (3 * count - 1), Fixed4::fromInt(2))};
        }
        return {across, pitched(y, height(itemFont))};
    }
    // Horizontal without pitch: the whole text's advance, one line high.
    if (p == zero)
        return {x + width(itemFont, text), y + height(itemFont)};
    // Pitched horizontal text measures only its last character and adds it to the pitched run
    // along X.
    return {pitched(x, width(itemFont, last)), y + height(itemFont)};
}

QFont TextExtent::font(const HeldItem &item) const
{
    const int points = strToIntDef(item.sizeText, 12);
    // 12 points at 96 dpi and 150 % zoom are 12 × 144 / 72 = 24 pixels; a size field that is not a
    // number counts as 12.
    const int previewResolution = mDpiX * mZoom / 100;
    QFont font(item.fontName);
    font.setPixelSize(std::max(1, int(mulDiv(points, previewResolution, 72))));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    return font;
}

Fixed4 TextExtent::width(const QFont &font, const QString &text) const
{
    return toPaper(QFontMetrics(font).horizontalAdvance(text), mDpiX);
}

// A line of text is as high as its font's cell, whatever characters it holds.
Fixed4 TextExtent::height(const QFont &font) const
{
    return toPaper(QFontMetrics(font).height(), mDpiY);
}

Fixed4 TextExtent::toPaper(int pixels, int dpi) const
{
    // Pixels become whole screen millimetres, truncated: 100 pixels at 96 dpi are 25400 / 960 = 26
    // mm, which at 200 % zoom is 13 mm on paper.
    const std::int64_t screenMm = std::int64_t(pixels) * 254 / (std::int64_t(dpi) * 10);
    return Fixed4::quotient(Fixed4::fromInt(screenMm * 100), Fixed4::fromInt(mZoom));
}
