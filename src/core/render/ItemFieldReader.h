#pragma once

#include "text/FieldCursor.h"
#include "text/Fixed4.h"

#include <QColor>

// Reads the fields of one style item in order, each as the type the item's
// format gives it. Number fields that must hold a number throw ConversionError.
class ItemFieldReader
{
public:
    explicit ItemFieldReader(const QString &line)
        : mCursor(line)
    {}

    QString text() { return mCursor.takeField(); }
    void skip() { mCursor.takeField(); }
    // Millimetres; empty or non-numeric throws.
    Fixed4 millimetres() { return Fixed4::parse(mCursor.takeField()); }
    // An integer; empty or non-integer throws.
    int strictInt();
    // An integer read by the cursor itself: empty is 0, non-integer throws, and a
    // last field without its ";" reads as 0.
    int takenInt() { return mCursor.takeIntField(); }
    // An integer, `fallback` for empty or non-integer text.
    int intOr(int fallback);
    // A colour stored as 0x00BBGGRR; empty or non-integer is black.
    QColor colour();

private:
    FieldCursor mCursor;
};
