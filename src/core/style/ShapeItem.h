#pragma once

#include "style/Millimetres.h"
#include "style/StyleNames.h"

#include <optional>

class StyleRecord;

// The fields of the drawn shapes: line, rect, rrect, Ellipse, Arc, Chord and
// fillrect. What a kind does not have stays empty: a line sets no brush, a
// fillrect neither pen width nor pen style nor brush colour.
struct ShapeItem {
    ItemKind kind = ItemKind::Line;
    bool frame = false; // fillrect: also draw the outline
    Millimetres x1;
    Millimetres y1;
    Millimetres x2;
    Millimetres y2;
    int cornerWidth = 0; // rrect, whole mm
    int cornerHeight = 0;
    int startX = 0; // Arc and Chord: start point in whole mm
    int startY = 0;
    int endX = 0; // Arc and Chord: end point in device pixels
    int endY = 0;
    std::optional<int> penWidth;
    std::optional<PenStyle> penStyle;
    int penColour = 0; // fillrect: the outline colour
    std::optional<BrushStyle> brushStyle;
    std::optional<int> brushColour;
    bool noPrint = false;

    static bool isShapeKind(ItemKind kind);
    // The record's kind must be a shape kind.
    static ShapeItem read(const StyleRecord &record);
};
