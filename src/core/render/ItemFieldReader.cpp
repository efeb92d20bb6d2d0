/*
 * Reads a style item's integer and colour fields from a FieldCursor, one field per call, in the
 * item's order.
 */
#include "render/ItemFieldReader.h"

#include "text/NumberText.h"

int ItemFieldReader::strictInt()
{
    return strToInt(mCursor.takeField());
}

int ItemFieldReader::intOr(int fallback)
{
    return strToIntDef(mCursor.takeField(), fallback);
}

QColor ItemFieldReader::colour()
{
    const quint32 value = quint32(intOr(0));
    // The low byte is red, the next green, the third blue; 0x0000FF00 is green.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}
