#pragma once

#include "render/CanvasStyles.h"

#include <QColor>
#include <QFont>

class QPainter;
class QPen;
class QBrush;

// The pen, brush and font of one drawing surface. Items leave their settings
// behind for the next item, and a surface keeps them from one pass to the next,
// so this object lives as long as the surface while each pass brings its own
// QPainter. A new surface starts with a solid white brush and a black pen one
// pixel wide.
class RenderCanvas
{
public:
    RenderCanvas();

    void setPenWidth(int pixels) { mPenWidth = pixels; }
    // Broken (dashed, dotted) pens are always one pixel wide.
    void setPenKind(PenKind kind);
    void setPenColour(QColor colour) { mPenColour = colour; }
    void setBrushKind(BrushKind kind) { mBrushKind = kind; }
    // A colour turns a clear brush into a solid one; hatches keep their pattern.
    void setBrushColour(QColor colour);
    // What every shape item leaves behind: solid white pen of unchanged width,
    // solid white brush.
    void resetAfterShape();

    int penWidth() const { return mPenWidth; }
    PenKind penKind() const { return mPenKind; }
    QColor penColour() const { return mPenColour; }
    BrushKind brushKind() const { return mBrushKind; }
    QColor brushColour() const { return mBrushColour; }
    QFont &font() { return mFont; }

    QPen pen() const;
    QBrush brush() const;
    // Sets pen, brush and background: a solid brush fills the gaps of broken lines
    // with its colour, any other brush leaves them transparent.
    void applyTo(QPainter &painter) const;
    // The same with another pen in place of the canvas's. A painter that holds
    // these already is left untouched, so a vector target writes no new state.
    void applyTo(QPainter &painter, const QPen &pen) const;

private:
    int mPenWidth = 1;
    PenKind mPenKind = PenKind::Solid;
    QColor mPenColour = Qt::black;
    BrushKind mBrushKind = BrushKind::Solid;
    QColor mBrushColour = Qt::white;
    QFont mFont;
};
