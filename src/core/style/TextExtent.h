#pragma once

#include "text/Fixed4.h"

#include <QString>

#include <utility>

class QFont;
struct HeldItem;

// Measures a text item the way the preview shows it, in millimetres on the
// paper. The font gets the pixel size the preview draws it in at its zoom; a
// measured pixel length is cut to whole screen millimetres before the zoom is
// divided out again, so the result depends on the zoom the preview is at.
class TextExtent
{
public:
    TextExtent(int zoomPercent, int dpiX, int dpiY);

    // The corner opposite the anchor of the item's text (fields 8 and 9).
    std::pair<Fixed4, Fixed4> farCorner(const HeldItem &item) const;

private:
    QFont font(const HeldItem &item) const;
    Fixed4 width(const QFont &font, const QString &text) const;
    Fixed4 height(const QFont &font) const;
    Fixed4 toPaper(int pixels, int dpi) const;

    int mZoom;
    int mDpiX;
    int mDpiY;
};
