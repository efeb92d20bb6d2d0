/*
 * Turns style millimetres, pen widths and point sizes into device pixels for one pass. The
 * constructor fixes pixels per millimetre from each axis's resolution. setOffset() moves every
 * later position(), but not lengthX() or lengthY(). Any pixel value past LargestPixel throws
 * instead of wrapping when it is narrowed to int.
 */
#include "render/DrawContext.h"

#include "text/ConversionError.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Fixed4 MmPerInch = Fixed4::fromRaw(254000);

// Far beyond any paper at any resolution, and small enough that sums and
// differences of two pixel positions, and a position plus a length, stay ints.
constexpr qint64 LargestPixel = qint64(1) << 28;

// Saturates instead of truncating bits when a 64-bit result is narrowed.
int clampToInt(qint64 v)
{
    return int(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int devicePixels(Fixed4 mm, Fixed4 pixelsPerMm)
{
    // Computed in 64 bits and range-checked before the narrowing cast, so a huge style value
    // cannot wrap into a plausible pixel.
    const qint64 pixels = mm.truncatedProduct(pixelsPerMm);
    if (pixels > LargestPixel || pixels < -LargestPixel)
        throw ConversionError(QStringLiteral("%1 mm はどの用紙にも収まりません").arg(mm.toShortText()));
    return int(pixels);
}

} // namespace

// On preview passes, the preview resolution is the X resolution itself, whatever
// previewResolutionX says.
DrawContext::DrawContext(Fixed4 resolutionX, Fixed4 resolutionY, bool printing,
                         int previewResolutionX)
    : mResolutionX(resolutionX)
    , mResolutionY(resolutionY)
    , mSx(Fixed4::quotient(resolutionX, MmPerInch))
    , mSy(Fixed4::quotient(resolutionY, MmPerInch))
    , mPrinting(printing)
    , mPreviewResolutionX(printing ? previewResolutionX : int(resolutionX.truncated()))
{}

void DrawContext::setOffset(Fixed4 x, Fixed4 y)
{
    mOffsetX = x;
    mOffsetY = y;
}

QPoint DrawContext::position(Fixed4 x, Fixed4 y) const
{
    return {devicePixels(mOffsetX + x, mSx), devicePixels(mOffsetY + y, mSy)};
}

int DrawContext::lengthX(Fixed4 mm) const
{
    return devicePixels(mm, mSx);
}

int DrawContext::lengthY(Fixed4 mm) const
{
    return devicePixels(mm, mSy);
}

int DrawContext::penWidth(int styleWidth) const
{
    // Printers get four extra units so that hairlines survive their resolution.
    const qint64 units = mPrinting ? qint64(styleWidth) + 4 : styleWidth;
    // A style unit is 1/144 of an inch at the preview resolution. At 144 dpi, style width 2 gives
    // 2 pixels on preview and 6 when printing.
    const qint64 pixels = mulDiv(mPreviewResolutionX, units, 144);
    // A zero or negative width still draws a one-pixel line.
    return pixels <= 0 ? 1 : clampToInt(pixels);
}

int DrawContext::fontPixelSize(int points) const
{
    // Printing uses the printer's vertical resolution and preview uses the preview resolution. At
    // 600 dpi, 12 points gives 100 pixels.
    const qint64 resolution = mPrinting ? mResolutionY.truncated() : mPreviewResolutionX;
    return int(std::min<qint64>(mulDiv(points, resolution, 72), LargestFontPixels));
}
