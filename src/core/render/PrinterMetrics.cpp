/*
 * Converts the printer's paper and printable-area rectangles from device pixels to millimetres.
 * Offsets are exact to four places, and the sizes are rounded to whole millimetres, halves to
 * even.
 */
#include "render/PrinterMetrics.h"

namespace {

Fixed4 pixelsPerMm(Fixed4 dpi)
{
    // dpi divided by 25.4, kept to four places: 600 dpi gives about 23.622.
    return Fixed4::quotient(dpi, Fixed4::fromRaw(254000));
}

// nearest(pixels / (dpi / 25.4)), ties to even.
qint64 wholeMillimetres(qint64 pixels, Fixed4 dpi)
{
    // 4961 pixels at 600 dpi come to about 210.01 mm, which rounds to 210.
    return Fixed4::quotient(Fixed4::fromInt(pixels), pixelsPerMm(dpi)).rounded();
}

// pixels × 25.4 / dpi to four places.
Fixed4 exactMillimetres(qint64 pixels, Fixed4 dpi)
{
    // pixels × 254000 is the raw form of pixels × 25.4: 100 pixels at 600 dpi give 4.2333 mm.
    return Fixed4::quotient(Fixed4::fromRaw(pixels * 254000), dpi);
}

} // namespace

PrinterMetrics PrinterMetrics::fromDevicePixels(int dpiX, int dpiY, const QRect &paper,
                                                const QRect &page)
{
    PrinterMetrics m;
    m.dpiX = Fixed4::fromInt(dpiX);
    m.dpiY = Fixed4::fromInt(dpiY);
    // Measured from the paper's own top-left corner, so a paper rectangle that does not start at 0
    // still gives the right inset.
    m.offXmm = exactMillimetres(page.left() - paper.left(), m.dpiX);
    m.offYmm = exactMillimetres(page.top() - paper.top(), m.dpiY);
    m.physWmm = wholeMillimetres(paper.width(), m.dpiX);
    m.physHmm = wholeMillimetres(paper.height(), m.dpiY);
    m.pageWmm = Fixed4::fromInt(wholeMillimetres(page.width(), m.dpiX));
    m.pageHmm = Fixed4::fromInt(wholeMillimetres(page.height(), m.dpiY));
    return m;
}
