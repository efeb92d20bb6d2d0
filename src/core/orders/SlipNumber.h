#pragma once

#include <QString>

// The slip number of a printed label as a barcode scanner or the keyboard
// gives it. The carriers of editions 20 to 60 number their slips with twelve
// digits whose last is the remainder of the first eleven divided by 7; the
// check can be switched off per edition for a carrier that numbers otherwise.
namespace SlipNumber {

// Whether the edition's slips carry the check digit (a setting may still switch it off).
bool hasCheckDigit(int edition);
// Why the number cannot be a slip number, in the user's words; empty when it can.
// Full-width digits count as digits; the caller stores normalized().
QString problem(const QString &number, bool checkDigit);
// The number with full-width digits made half-width and spaces and hyphens removed.
QString normalized(const QString &number);

} // namespace SlipNumber
