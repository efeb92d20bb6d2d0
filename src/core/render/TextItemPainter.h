#pragma once

#include "text/Fixed4.h"

#include <QColor>
#include <QString>

class DrawContext;
class FilledTextCache;
class ShapedTextCache;
class ItemFieldReader;
class QFont;
class QPainter;
class RenderCanvas;
struct RenderOptions;

// Draws one text item (kinds "char" and "data") in its writing mode: horizontal,
// vertical, bold with a solid fill, bold with a vertical gradient, or rotated;
// with its shadow and its maximum length. On a style that fits its texts, a
// horizontal text wider than its box is drawn condensed.
class TextItemPainter
{
public:
    TextItemPainter(RenderCanvas &canvas, QPainter &painter, const DrawContext &context,
                    const RenderOptions &options, FilledTextCache &filledTexts,
                    ShapedTextCache &shapedTexts, bool fitTexts);

    // Reads the item's fields from the anchor on and draws it.
    // False when the item is one not to print and this is a print pass: it
    // draws nothing.
    bool draw(ItemFieldReader &fields);

private:
    enum class Mode
    {
        Horizontal,
        Vertical,
        Filled,
        Gradient,
        Rotated
    };
    struct Item
    {
        Fixed4 x;
        Fixed4 y;
        Fixed4 x2;
        int rotation = 0;
        QColor secondColour;
        QString face;
        int size = 0;
        Mode mode = Mode::Horizontal;
        Fixed4 pitch;
        QString text;
        bool noPrint = false;
        int maximumLength = 0;
    };

    void drawOnce(const Item &item, Fixed4 x, Fixed4 y, QColor colour);
    // The horizontal scale a text drawn from x needs to stay in its box.
    qreal condensing(const Item &item, const QString &text, Fixed4 x) const;
    void drawHorizontal(const Item &item, const QString &text, Fixed4 x, Fixed4 y);
    void drawVertical(const Item &item, const QString &text, Fixed4 x, Fixed4 y);
    void drawFilled(const Item &item, const QString &text, Fixed4 x, Fixed4 y, QColor top);
    void drawRotated(const Item &item, const QString &text, Fixed4 x, Fixed4 y);
    void drawCharacter(const QString &character, Fixed4 x, Fixed4 y, int ascent);
    // Text in the canvas font with its baseline starting at (x, baseline).
    void drawRun(int x, int baseline, const QString &text);
    int rotatedCellHeight(int size) const;

    RenderCanvas &mCanvas;
    QPainter &mPainter;
    const DrawContext &mContext;
    const RenderOptions &mOptions;
    FilledTextCache &mFilledTexts;
    ShapedTextCache &mShapedTexts;
    bool mFitTexts;
};
