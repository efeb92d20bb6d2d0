#pragma once

#include "style/Millimetres.h"
#include "style/StyleNames.h"

#include <QStringList>

// One line of a style, read the way the drawing reads it: field after field
// with the take-field rule. So past the last ";" every further field is the text
// after that ";" (usually empty), and an integer taken there is 0. Fields are
// numbered from 1. The typed getters throw ConversionError where a number is
// required and is not one.
class StyleRecord {
public:
    explicit StyleRecord(const QString &line);

    // The number of fields followed by ";".
    int fieldCount() const { return int(mFields.size()); }
    QString text(int n) const;

    ItemKind kind() const { return StyleNames::itemKind(text(5)); }
    // Field 1 is "1": fillrect and image items draw their outline.
    bool frameMark() const { return text(1) == QStringLiteral("1"); }

    Millimetres mm(int n) const;
    int strictInt(int n) const;
    // A field that is empty or not an integer counts as `fallback`.
    int intOr(int n, int fallback) const;
    // The take-integer rule: empty is 0, a field past the last ";" is 0, any
    // other non-integer is a conversion error.
    int takenInt(int n) const;
    int colour(int n) const { return intOr(n, 0); }
    PenStyle penStyle(int n) const { return StyleNames::penStyle(text(n)); }
    BrushStyle brushStyle(int n) const { return StyleNames::brushStyle(text(n)); }
    FontDecoration decoration(int n) const { return StyleNames::decoration(text(n)); }

private:
    QStringList mFields;
    QString mRest; // the text after the last ";"
};
