/*
 * Reads a text item's fields from a parsed style record and decides which drawing mode the item
 * gets.
 */
#include "style/TextItem.h"

#include "style/StyleRecord.h"

// Fields 6 to 22 map one to one; font size and writing mode must be integers and throw otherwise,
// rotation falls back to 0, and fields 21 and 22 read as 0 when empty or past the last ";".
TextItem TextItem::read(const StyleRecord &record) {
    TextItem item;
    item.x = record.mm(6);
    item.y = record.mm(7);
    item.x2 = record.mm(8);
    item.y2 = record.mm(9);
    item.shadowDx = record.mm(10);
    item.shadowDy = record.mm(11);
    item.rotation = record.intOr(12, 0);
    item.secondColour = record.colour(13);
    item.fontName = record.text(14);
    item.fontSize = record.strictInt(15);
    item.decoration = record.decoration(16);
    item.writingMode = record.strictInt(17);
    item.pitch = record.mm(18);
    item.colour = record.colour(19);
    item.text = record.text(20);
    // Only the exact value 1 keeps the item from printing.
    item.noPrint = record.takenInt(21) == 1;
    item.maxLength = record.takenInt(22);
    return item;
}

WritingMode TextItem::drawnMode() const {
    // Any non-zero rotation wins over the stored mode, so a mode-0 item with rotation 90 is drawn
    // rotated.
    if (rotation != 0)
        return WritingMode::Rotated;
    switch (writingMode) {
    case 0:
        return WritingMode::Horizontal;
    case 2:
        return WritingMode::BoldFill;
    case 3:
        return WritingMode::Gradient;
    case 4:
        return WritingMode::Rotated;
    // Mode 1 and any unlisted value, such as 7 or −1, are drawn vertical.
    default:
        return WritingMode::Vertical;
    }
}
