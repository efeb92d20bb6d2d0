#include "text/FieldCursor.h"

#include "text/NumberText.h"

QString FieldCursor::takeField()
{
    const qsizetype p = mRest.indexOf(u';');
    if (p < 0)
        return mRest;
    QString field = mRest.left(p);
    mRest.remove(0, p + 1);
    return field;
}

int FieldCursor::takeIntField()
{
    const qsizetype p = mRest.indexOf(u';');
    const QString field = p < 0 ? QString() : mRest.left(p);
    const int value = strToInt(field.isEmpty() ? QStringLiteral("0") : field);
    if (p >= 0)
        mRest.remove(0, p + 1);
    return value;
}
