#pragma once

#include "text/Fixed4.h"

#include <QPoint>

// The scale and offset of one drawing pass: turns style millimetres into device
// pixels and style widths and sizes into pixel sizes.
class DrawContext
{
public:
    // Font heights beyond this many pixels are cut to it.
    static constexpr int LargestFontPixels = 32767;

    // resolutionX and resolutionY in pixels per inch. Pen widths and preview fonts
    // follow the preview's resolution Sx on every target: a preview pass is drawn
    // at Sx itself, a print pass is told it by previewResolutionX.
    DrawContext(Fixed4 resolutionX, Fixed4 resolutionY, bool printing, int previewResolutionX);

    bool printing() const { return mPrinting; }
    Fixed4 resolutionX() const { return mResolutionX; }
    Fixed4 resolutionY() const { return mResolutionY; }

    // Millimetres added to every position from now on.
    void setOffset(Fixed4 x, Fixed4 y);
    // A style position in millimetres as a device pixel. Positions and lengths
    // beyond any paper throw ConversionError.
    QPoint position(Fixed4 x, Fixed4 y) const;
    // Lengths without the offset, cut toward zero.
    int lengthX(Fixed4 mm) const;
    int lengthY(Fixed4 mm) const;
    // A style pen width as a pen width in pixels, at least 1.
    int penWidth(int styleWidth) const;
    // A font size in points as a character height in pixels.
    int fontPixelSize(int points) const;

private:
    Fixed4 mResolutionX;
    Fixed4 mResolutionY;
    Fixed4 mSx; // pixels per millimetre, rounded to four places
    Fixed4 mSy;
    bool mPrinting;
    int mPreviewResolutionX;
    Fixed4 mOffsetX;
    Fixed4 mOffsetY;
};
