#pragma once

#include <QColor>
#include <QString>

// The vocabularies of a style line: item kinds, pen and brush styles, font
// decorations and colours. A name that is not in a table is not an error; it
// takes the table's first entry (solid, regular), as the drawing expects.

enum class ItemKind {
    Line,
    Rect,
    RoundRect, // "rrect"
    Ellipse,
    Arc,
    Chord,
    FillRect,
    Char,
    Data,
    Image,
    Header, // from this item on the whole-form offset applies
    Unknown // drawn as nothing
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, InsideFrame };

enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal, // hatch rising to the right
    BDiagonal, // hatch falling to the right
    Cross,
    DiagCross
};

enum class FontDecoration { Regular, Bold, Italic, BoldItalic };

namespace StyleNames {

// Exact and case-sensitive: "ellipse" is Unknown.
ItemKind itemKind(const QString &name);
bool isTextKind(ItemKind kind);
PenStyle penStyle(const QString &name);
// Both the English name ("SolidBrush") and the Japanese one ("塗潰") are accepted.
BrushStyle brushStyle(const QString &name);
FontDecoration decoration(const QString &name);
// "太字", "斜体", "太字斜体", or empty for Regular.
QString decorationName(FontDecoration decoration);

// Colour fields hold 0x00BBGGRR as a decimal integer.
QColor colorFromBgr(int value);
int bgrFromColor(const QColor &color);

} // namespace StyleNames
