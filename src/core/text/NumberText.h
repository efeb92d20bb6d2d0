#pragma once

#include <QString>

// Decimal integer reading: optional leading blanks and sign, then digits only.
// Throws ConversionError naming the text, as "「1.5」は整数として読めません".
int strToInt(const QString &text);
// The same, with `fallback` for text that is not an integer.
int strToIntDef(const QString &text, int fallback);
