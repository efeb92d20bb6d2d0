#pragma once

#include "text/Fixed4.h"

#include <QRect>
#include <QSize>

struct PrinterMetrics;

// Where the preview puts the sheet and the printable area on screen at a zoom,
// so that positions on screen match positions on paper.
struct PreviewLayout
{
    int sx = 0; // the preview resolution handed to the renderer, trunc(screen dpi × zoom)
    int sy = 0;
    QSize sheet;   // the physical paper
    QRect surface; // the printable area, relative to the sheet
    QSize blanked; // the area cleared before drawing (rounded, not cut)

    static PreviewLayout compute(const PrinterMetrics &printer, Fixed4 screenDpiX,
                                 Fixed4 screenDpiY, int zoom);
    // The largest zoom from smallest to largest whose sheet fits the area
    // wholly; smallest when none does.
    static int fittingZoom(const PrinterMetrics &printer, Fixed4 screenDpiX, Fixed4 screenDpiY,
                           QSize area, int smallest, int largest);
};
