/*
 * Turns the names written in a style line into the enums the drawing uses, and colour integers
 * into QColor and back. Each lookup builds its static hash once, on its first call, and returns a
 * fixed value for a name it lacks, so an unrecognised field never makes a read fail.
 */
#include "style/StyleNames.h"

#include <QHash>

namespace StyleNames {

ItemKind itemKind(const QString &name) {
    // A function-local static, so the table is built once and later calls only hash the name; the
    // match is exact, so case and surrounding blanks matter.
    static const QHash<QString, ItemKind> table{
        {QStringLiteral("line"), ItemKind::Line},
        {QStringLiteral("rect"), ItemKind::Rect},
        {QStringLiteral("rrect"), ItemKind::RoundRect},
        {QStringLiteral("Ellipse"), ItemKind::Ellipse},
        {QStringLiteral("Arc"), ItemKind::Arc},
        {QStringLiteral("Chord"), ItemKind::Chord},
        {QStringLiteral("fillrect"), ItemKind::FillRect},
        {QStringLiteral("char"), ItemKind::Char},
        {QStringLiteral("data"), ItemKind::Data},
        {QStringLiteral("image"), ItemKind::Image},
        {QStringLiteral("header"), ItemKind::Header},
    };
    // Any other name, the empty one included, is Unknown rather than an error.
    return table.value(name, ItemKind::Unknown);
}

// Only these two kinds count as text items; their fields are read alike.
bool isTextKind(ItemKind kind) {
    return kind == ItemKind::Char || kind == ItemKind::Data;
}

PenStyle penStyle(const QString &name) {
    static const QHash<QString, PenStyle> table{
        {QStringLiteral("実線"), PenStyle::Solid},
        {QStringLiteral("破線"), PenStyle::Dash},
        {QStringLiteral("点線"), PenStyle::Dot},
        {QStringLiteral("一点鎖線"), PenStyle::DashDot},
        {QStringLiteral("二点鎖線"), PenStyle::DashDotDot},
        {QStringLiteral("立体線"), PenStyle::InsideFrame},
    };
    // An unlisted or empty pen name draws a solid line.
    return table.value(name, PenStyle::Solid);
}

BrushStyle brushStyle(const QString &name) {
    // Several keys map to one value, so either spelling of a brush field reads the same.
    static const QHash<QString, BrushStyle> table{
        {QStringLiteral("SolidBrush"), BrushStyle::Solid},
        {QStringLiteral("塗潰"), BrushStyle::Solid},
        {QStringLiteral("ClearBrush"), BrushStyle::Clear},
        {QStringLiteral("枠"), BrushStyle::Clear},
        {QStringLiteral("HorizontalBrush"), BrushStyle::Horizontal},
        {QStringLiteral("水平"), BrushStyle::Horizontal},
        {QStringLiteral("VerticalBrush"), BrushStyle::Vertical},
        {QStringLiteral("垂直"), BrushStyle::Vertical},
        {QStringLiteral("FDiagonalBrush"), BrushStyle::FDiagonal},
        {QStringLiteral("右斜線"), BrushStyle::FDiagonal},
        {QStringLiteral("BDiagonalBrush"), BrushStyle::BDiagonal},
        {QStringLiteral("左斜線"), BrushStyle::BDiagonal},
        {QStringLiteral("CrossBrush"), BrushStyle::Cross},
        {QStringLiteral("垂直十字"), BrushStyle::Cross},
        {QStringLiteral("DiagCrossBrush"), BrushStyle::DiagCross},
        {QStringLiteral("斜十字"), BrushStyle::DiagCross},
    };
    // An unknown name fills solid, the same as an empty field.
    return table.value(name, BrushStyle::Solid);
}

FontDecoration decoration(const QString &name) {
    static const QHash<QString, FontDecoration> table{
        {QStringLiteral("太字"), FontDecoration::Bold},
        {QStringLiteral("斜体"), FontDecoration::Italic},
        {QStringLiteral("太字斜体"), FontDecoration::BoldItalic},
    };
    // Anything but the three names, an empty field included, is Regular.
    return table.value(name, FontDecoration::Regular);
}

// The reverse of decoration, for writing a field back; Regular gives the empty text, which
// decoration reads as Regular again, so the two round-trip.
QString decorationName(FontDecoration decoration) {
    switch (decoration) {
    case FontDecoration::Bold:
        return QStringLiteral("太字");
    case FontDecoration::Italic:
        return QStringLiteral("斜体");
    case FontDecoration::BoldItalic:
        return QStringLiteral("太字斜体");
    case FontDecoration::Regular:
        break;
    }
    return {};
}

QColor colorFromBgr(int value) {
    // The low byte is red, the next green and the third blue; the top byte is ignored. For 255
    // (0x0000FF) this is pure red, for 16711680 (0xFF0000) pure blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int bgrFromColor(const QColor &color) {
    // The inverse of colorFromBgr: pure blue gives 0xFF0000, that is 16711680; alpha is dropped.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace StyleNames
