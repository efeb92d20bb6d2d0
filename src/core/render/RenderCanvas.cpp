/*
 * Keeps the pen and brush state that drawing items pass from one to the next, and builds a QPen
 * and QBrush from it on each call. The setters only store values. pen() and brush() make new
 * objects every time, and applyTo gives them to a painter together with the matching background
 * mode.
 */
#include "render/RenderCanvas.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

RenderCanvas::RenderCanvas() = default;

void RenderCanvas::setPenKind(PenKind kind)
{
    mPenKind = kind;
    // A broken kind forces width 1, so the width has to be set before the kind; a width set
    // afterwards would widen a dashed pen. Going back to Solid does not restore the earlier width.
    if (isBroken(kind))
        mPenWidth = 1;
}

void RenderCanvas::setBrushColour(QColor colour)
{
    mBrushColour = colour;
    // Only a clear brush changes kind; a hatched brush keeps its pattern and takes on the new
    // colour.
    if (mBrushKind == BrushKind::Clear)
        mBrushKind = BrushKind::Solid;
}

void RenderCanvas::resetAfterShape()
{
    // The pen width is left as it is.
    mPenKind = PenKind::Solid;
    mPenColour = Qt::white;
    mBrushKind = BrushKind::Solid;
    mBrushColour = Qt::white;
}

QPen RenderCanvas::pen() const
{
    QPen pen(mPenColour, mPenWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Broken patterns in device pixels, as printers and screens draw them.
    switch (mPenKind) {
    case PenKind::Dash:
        // Qt measures dash patterns in pen widths, and broken pens are always one pixel wide, so
        // these numbers are device pixels.
        pen.setDashPattern({18, 6});
        break;
    case PenKind::Dot:
        pen.setDashPattern({3, 3});
        break;
    case PenKind::DashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case PenKind::DashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    case PenKind::Solid:
    // InsideFrame strokes like a solid pen here; the shrinking happens when the rendering pass
    // builds the outline rectangle.
    case PenKind::InsideFrame:
        break;
    }
    return pen;
}

QBrush RenderCanvas::brush() const
{
    switch (mBrushKind) {
    case BrushKind::Solid:
        return QBrush(mBrushColour);
    case BrushKind::Clear:
        return Qt::NoBrush;
    case BrushKind::Horizontal:
        return QBrush(mBrushColour, Qt::HorPattern);
    case BrushKind::Vertical:
        return QBrush(mBrushColour, Qt::VerPattern);
    case BrushKind::RisingDiagonal:
        return QBrush(mBrushColour, Qt::BDiagPattern);
    case BrushKind::FallingDiagonal:
        return QBrush(mBrushColour, Qt::FDiagPattern);
    case BrushKind::Cross:
        return QBrush(mBrushColour, Qt::CrossPattern);
    case BrushKind::DiagonalCross:
        return QBrush(mBrushColour, Qt::DiagCrossPattern);
    }
    // Reached only for a value outside the enumeration, which then draws as a solid brush.
    return QBrush(mBrushColour);
}

void RenderCanvas::applyTo(QPainter &painter) const
{
    applyTo(painter, pen());
}

void RenderCanvas::applyTo(QPainter &painter, const QPen &pen) const
{
    painter.setPen(pen);
    painter.setBrush(brush());
    // Only broken lines have gaps to fill; opaque mode is left off otherwise
    // because it shifts the outlines of ellipses by a pixel.
    if (mBrushKind == BrushKind::Solid && isBroken(mPenKind)) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(mBrushColour);
    } else {
        painter.setBackgroundMode(Qt::TransparentMode);
    }
}
