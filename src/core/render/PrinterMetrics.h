#pragma once

#include "text/Fixed4.h"

#include <QRect>

// The printer's geometry in the units the renderer and the preview use: its
// resolution, the paper and the printable area in whole millimetres, and where
// the printable area starts on the paper, exactly, since the preview puts the
// drawing surface there to the screen pixel.
struct PrinterMetrics
{
    Fixed4 dpiX = Fixed4::fromInt(600);
    Fixed4 dpiY = Fixed4::fromInt(600);
    Fixed4 offXmm;
    Fixed4 offYmm;
    qint64 physWmm = 210;
    qint64 physHmm = 297;
    Fixed4 pageWmm = Fixed4::fromInt(210);
    Fixed4 pageHmm = Fixed4::fromInt(297);

    // From device pixels: paper is the whole sheet, page the printable area,
    // both in the printer's pixels with the sheet's top-left at (0, 0).
    static PrinterMetrics fromDevicePixels(int dpiX, int dpiY, const QRect &paper,
                                           const QRect &page);
};
