/*
 * Implements the two take operations over one saved position, each moving past the ";" it
 * consumes.
 */
#include "text/FieldCursor.h"

#include "text/NumberText.h"

QString FieldCursor::takeField()
{
    const qsizetype end = fieldEnd();
    if (end < 0)
        return rest();
    QString field = mLine.sliced(mPosition, end - mPosition);
    mPosition = end + 1;
    return field;
}

int FieldCursor::takeIntField()
{
    const qsizetype end = fieldEnd();
    // An empty field is 0 and is consumed; past the last ";", where end is −1, the position stays.
    if (end <= mPosition) {
        if (end == mPosition)
            mPosition = end + 1;
        return 0;
    }
    const int value = strToInt(mLine.sliced(mPosition, end - mPosition));
    mPosition = end + 1;
    return value;
}
