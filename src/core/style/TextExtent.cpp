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

// a / b to the nearest integer, ties to even (b > 0).
std::int64_t dividedToNearest(std::int64_t a, std::int64_t b)
{
    std::int64_t quotient = a / b;
    std::int64_t remainder = a % b;
    if (remainder < 0) {
        remainder += b;
        --quotient;
    }
    if (2 * remainder > b || (2 * remainder == b && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const std::int64_t product = a * b;
    const std::int64_t half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Blanks and control characters around the text do not count.
QString trimmedBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1) <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

TextExtent::TextExtent(int zoomPercent, int dpiX, int dpiY)
    : mZoom(zoomPercent > 0 ? zoomPercent : 100)
    , mDpiX(dpiX > 0 ? dpiX : 96)
    , mDpiY(dpiY > 0 ? dpiY : 96)
{}

std::pair<Millimetres, Millimetres> TextExtent::farCorner(const HeldItem &item) const
{
    const QFont itemFont = font(item);
    const QString text = trimmedBlanks(item.text);
    const std::int64_t count = std::min(text.size(), MaxCounted);
    const QString last = text.isEmpty() ? QString() : text.right(1);
    const Millimetres x = item.x.truncatedToTenth();
    const Millimetres y = item.y.truncatedToTenth();
    const Millimetres p = item.pitch;
    const Millimetres zero;
    const auto pitched = [&](Millimetres anchor, Millimetres lastExtent) {
        const Millimetres run = anchor + p * (count - 1);
        return p > zero ? run + lastExtent : run - lastExtent;
    };

    if (item.writingMode == 1) {
        const Millimetres across = x + width(itemFont, Reference);
        if (p == zero) {
            const Millimetres h = height(itemFont);
            const std::int64_t along = dividedToNearest(h.tenThousandths() * (3 * count - 1), 2);
            return {across, y + Millimetres::fromTenThousandths(along)};
        }
        return {across, pitched(y, height(itemFont))};
    }
    if (p == zero)
        return {x + width(itemFont, text), y + height(itemFont)};
    return {pitched(x, width(itemFont, last)), y + height(itemFont)};
}

QFont TextExtent::font(const HeldItem &item) const
{
    const int points = strToIntDef(item.sizeText, 12);
    const int previewResolution = mDpiX * mZoom / 100;
    QFont font(item.fontName);
    font.setPixelSize(std::max(1, mulDiv(points, previewResolution, 72)));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    return font;
}

Millimetres TextExtent::width(const QFont &font, const QString &text) const
{
    return toPaper(QFontMetrics(font).horizontalAdvance(text), mDpiX);
}

// A line of text is as high as its font's cell, whatever characters it holds.
Millimetres TextExtent::height(const QFont &font) const
{
    return toPaper(QFontMetrics(font).height(), mDpiY);
}

Millimetres TextExtent::toPaper(int pixels, int dpi) const
{
    const std::int64_t screenMm = std::int64_t(pixels) * 254 / (std::int64_t(dpi) * 10);
    return Millimetres::fromTenThousandths(
        dividedToNearest(screenMm * Millimetres::Scale * 100, mZoom));
}
