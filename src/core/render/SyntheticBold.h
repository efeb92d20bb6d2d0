#pragma once

#include <QFont>
#include <QPainterPath>

class QPainter;

// Most Japanese faces have no bold. The font rasteriser makes one up only for
// glyphs small enough to cache and a PDF writer in a way of its own, so the
// same item would print lighter than the preview shows it. For such faces
// bold is made here, alike on every target: each glyph outline is widened by
// a 24th of the em, as the rasteriser widens its small glyphs.
namespace SyntheticBold {

// Bold is asked for and the face has no bold of its own.
bool applies(const QFont &font);
// The same font without bold, whose outlines are then widened.
QFont regular(const QFont &font);
// The band that widens an outline of a font of that many pixels.
QPainterPath widening(const QPainterPath &outline, int pixelSize);
// Text with its baseline starting at the point, in the pen's colour.
void drawText(QPainter &painter, QPointF baseline, const QFont &font, const QString &text);

} // namespace SyntheticBold
