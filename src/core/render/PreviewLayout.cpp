/*
 * Converts the printer's millimetre geometry into screen pixels for the preview at a zoom
 * percentage, and finds the largest zoom whose sheet fits an area. Each length is first kept as an
 * exact fraction of millimetres × dpi × zoom over 25.4 and is rounded or truncated only once, at
 * the end. fittingZoom calls compute once for each zoom it tries.
 */
#include "render/PreviewLayout.h"

#include "render/PrinterMetrics.h"

namespace {

using Wide = __int128;

// millimetres × dpi / 25.4 × zoom factor, exact, as a numerator over a denominator.
struct Pixels
{
    Wide numerator;
    Wide denominator;

    // Integer division cuts toward zero, so a negative length is cut toward zero too.
    qint64 truncated() const { return static_cast<qint64>(numerator / denominator); }
    // Rounds half to even: 7/2 gives quotient 3 and twice the remainder 2, equal to the
    // denominator, and 3 is odd, so the result is 4; 5/2 stays at 2; −7/2 gives −4.
    qint64 nearest() const
    {
        Wide quotient = numerator / denominator;
        const Wide twiceRemainder = (numerator % denominator) * 2;
        const Wide magnitude = twiceRemainder < 0 ? -twiceRemainder : twiceRemainder;
        const int sign = (numerator < 0) != (denominator < 0) ? -1 : 1;
        if (magnitude > denominator || (magnitude == denominator && quotient % 2 != 0))
            quotient += sign;
        return static_cast<qint64>(quotient);
    }
};

// The three raw factors each carry Scale, so the numerator holds Scale cubed, and 254000 × Scale ×
// Scale matches it: 210 mm at 96 dpi and zoom 1 gives 793.7 pixels.
Pixels pixels(Fixed4 millimetres, Fixed4 dpi, Fixed4 zoom)
{
    // Each factor carries four decimals; 25.4 is 254000 ten-thousandths.
    return {Wide(millimetres.raw()) * dpi.raw() * zoom.raw(),
            Wide(254000) * Fixed4::Scale * Fixed4::Scale};
}

} // namespace

PreviewLayout PreviewLayout::compute(const PrinterMetrics &printer, Fixed4 screenDpiX,
                                     Fixed4 screenDpiY, int zoom)
{
    // The zoom percentage as a factor to four places: 150 becomes 1.5.
    const Fixed4 z = Fixed4::quotient(Fixed4::fromInt(zoom), Fixed4::fromInt(100));
    PreviewLayout layout;
    // Truncated, not rounded: 96 dpi at zoom 1.5 gives 144.
    layout.sx = static_cast<int>(screenDpiX.truncatedProduct(z));
    layout.sy = static_cast<int>(screenDpiY.truncatedProduct(z));
    const auto across = [&](Fixed4 mm) { return pixels(mm, screenDpiX, z); };
    const auto down = [&](Fixed4 mm) { return pixels(mm, screenDpiY, z); };
    layout.sheet = QSize(int(across(Fixed4::fromInt(printer.physWmm)).nearest()),
                         int(down(Fixed4::fromInt(printer.physHmm)).nearest()));
    // The position is rounded but the size is truncated, while blanked rounds the same size, so
    // the two can differ by one pixel: 793.7 gives a width of 793 here and 794 below.
    layout.surface =
        QRect(int(across(printer.offXmm).nearest()), int(down(printer.offYmm).nearest()),
              int(across(printer.pageWmm).truncated()), int(down(printer.pageHmm).truncated()));
    layout.blanked =
        QSize(int(across(printer.pageWmm).nearest()), int(down(printer.pageHmm).nearest()));
    return layout;
}

int PreviewLayout::fittingZoom(const PrinterMetrics &printer, Fixed4 screenDpiX,
                               Fixed4 screenDpiY, QSize area, int smallest, int largest)
{
    // Tries zooms from largest downward and stops above smallest, so smallest is returned without
    // being tested.
    for (int zoom = largest; zoom > smallest; --zoom) {
        const QSize sheet = compute(printer, screenDpiX, screenDpiY, zoom).sheet;
        if (sheet.width() <= area.width() && sheet.height() <= area.height())
            return zoom;
    }
    return smallest;
}
