/*
 * Builds a ShapeItem from a style record. read takes the kind, the frame mark and the corners from
 * fields 6 to 9, then any geometry that only some kinds have from field 10 on. fieldMap then gives
 * where that kind keeps its pen, brush and no-print fields, because the extra geometry pushes them
 * further along the record. A 0 in the map leaves the matching optional member empty.
 */
#include "style/ShapeItem.h"

#include "style/StyleRecord.h"

namespace {

// Where each kind keeps its pen, brush and no-print fields; 0 where it has none.
struct FieldMap {
    int penWidth;
    int penStyle;
    int penColour;
    int brushStyle;
    int brushColour;
    int noPrint;
};

FieldMap fieldMap(ItemKind kind) {
    switch (kind) {
    case ItemKind::RoundRect:
        // Two corner fields at 10 and 11 push the pen to 12.
        return {12, 13, 14, 15, 16, 17};
    case ItemKind::Ellipse:
        return {10, 11, 12, 13, 14, 15};
    case ItemKind::Arc:
    case ItemKind::Chord:
        // The start and end points fill fields 10 to 13, so the pen starts at 14.
        return {14, 15, 16, 17, 18, 19};
    case ItemKind::FillRect:
        // A fillrect has its brush style at 10 and its outline colour at 11; field 12 is not read.
        return {0, 0, 11, 10, 0, 13};
    default:
        // Line, Rect and any other kind have a pen at 10 to 12, no brush and no-print at 13.
        return {10, 11, 12, 0, 0, 13};
    }
}

} // namespace

bool ShapeItem::isShapeKind(ItemKind kind) {
    switch (kind) {
    case ItemKind::Line:
    case ItemKind::Rect:
    case ItemKind::RoundRect:
    case ItemKind::Ellipse:
    case ItemKind::Arc:
    case ItemKind::Chord:
    case ItemKind::FillRect:
        return true;
    default:
        return false;
    }
}

ShapeItem ShapeItem::read(const StyleRecord &record) {
    ShapeItem item;
    item.kind = record.kind();
    item.frame = record.frameMark();
    item.x1 = record.mm(6);
    item.y1 = record.mm(7);
    item.x2 = record.mm(8);
    item.y2 = record.mm(9);
    // Other kinds keep 0 for the corner and point fields.
    if (item.kind == ItemKind::RoundRect) {
        item.cornerWidth = record.strictInt(10);
        item.cornerHeight = record.strictInt(11);
    } else if (item.kind == ItemKind::Arc || item.kind == ItemKind::Chord) {
        item.startX = record.strictInt(10);
        item.startY = record.strictInt(11);
        item.endX = record.strictInt(12);
        item.endY = record.strictInt(13);
    }

    const FieldMap fields = fieldMap(item.kind);
    if (fields.penWidth)
        item.penWidth = record.strictInt(fields.penWidth);
    if (fields.penStyle)
        item.penStyle = record.penStyle(fields.penStyle);
    // Every map names a pen colour field, so it is read for every kind; for fillrect it is the
    // outline colour in field 11.
    item.penColour = record.colour(fields.penColour);
    if (fields.brushStyle)
        item.brushStyle = record.brushStyle(fields.brushStyle);
    if (fields.brushColour)
        item.brushColour = record.colour(fields.brushColour);
    // Only the value 1 marks a shape as not printed.
    item.noPrint = record.takenInt(fields.noPrint) == 1;
    return item;
}
