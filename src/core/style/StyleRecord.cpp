/*
 * Splits a style line once into its ";"-terminated fields plus the trailing remainder, and answers
 * every field request from those two parts.
 */
#include "style/StyleRecord.h"

#include "text/FieldCursor.h"
#include "text/NumberText.h"

StyleRecord::StyleRecord(const QString &line) {
    FieldCursor cursor(line);
    // Stops as soon as no ";" remains, so the remainder is kept unsplit rather than taken as one
    // more field.
    while (cursor.rest().contains(u';'))
        mFields.append(cursor.takeField());
    mRest = cursor.rest();
}

QString StyleRecord::text(int n) const {
    // Any number outside 1 to fieldCount, 0 and negatives too, gets the remainder.
    return n >= 1 && n <= mFields.size() ? mFields.at(n - 1) : mRest;
}

Millimetres StyleRecord::mm(int n) const {
    return Millimetres::fromText(text(n));
}

int StyleRecord::strictInt(int n) const {
    return strToInt(text(n));
}

int StyleRecord::intOr(int n, int fallback) const {
    return strToIntDef(text(n), fallback);
}

int StyleRecord::takenInt(int n) const {
    if (n < 1 || n > mFields.size())
        return 0;
    const QString &field = mFields.at(n - 1);
    // Unlike intOr, only an empty field becomes 0; a malformed one still throws through strToInt.
    return field.isEmpty() ? 0 : strToInt(field);
}
