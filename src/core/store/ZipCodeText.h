#pragma once

#include <QString>

// Postal codes as people type them: "100-0005", "100 0005", "〒100-0005",
// "１０００００５" or "１００－０００５" all mean the code 1000005.
namespace ZipCodeText {

constexpr int Length = 7;

// The typed text with full-width digits made ASCII and every hyphen, dash,
// space (half- or full-width) and postal mark ("〒") dropped; other characters stay.
QString normalized(const QString &typed);
// Exactly seven ASCII digits.
bool isComplete(const QString &code);
// Only digits, hyphens, dashes, spaces and postal marks, with at least one digit: a text the
// user meant as (part of) a postal code rather than as a place name.
bool looksLikeCode(const QString &typed);
// The notice for a code that is not seven digits once normalised.
QString notSevenDigitsMessage(const QString &typed);

} // namespace ZipCodeText
