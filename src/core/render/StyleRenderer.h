#pragma once

#include "render/FilledTextCache.h"
#include "render/PictureCache.h"
#include "render/ShapedTextCache.h"
#include "text/Fixed4.h"

#include <QList>
#include <QString>

class QPainter;
class RenderCanvas;
struct RenderOptions;

// Draws a style onto a target. The preview and the printer share one renderer,
// so pictures are read from disk and bold texts outlined once for both.
class StyleRenderer
{
public:
    // Draws every item of options.styleLines in order with painter, whose origin
    // is the top-left of the printable area, at resolutionX × resolutionY pixels
    // per inch. `canvas` is the surface's pen, brush and font, carried from item to
    // item and from pass to pass. `printing` selects the printer's rules: the
    // whole-form offset always applies and items marked not to be printed are left
    // out. Throws ConversionError at the first item with a bad number; the items
    // before it stay drawn.
    void drawStyle(RenderCanvas &canvas, QPainter &painter, bool printing, Fixed4 resolutionX,
                   Fixed4 resolutionY, const RenderOptions &options);

private:
    PictureCache mPictures;
    FilledTextCache mFilledTexts;
    ShapedTextCache mShapedTexts;
    QList<QString> mUnprintedLines;
};
