#pragma once

#include "widgets/NumberKinds.h"

#include <QString>
#include <optional>

// A decimal number held as the digits a person reads. Cutting and rounding to a
// number of decimals work on these digits, so 2.675 rounds to 2.68 although the
// nearest binary double lies just below it.
class DecimalNumber
{
public:
    DecimalNumber() = default;

    // Up to 15 significant digits, never an exponent: 1.5e-5 gives 0.000015.
    // A value that is not finite gives 0.
    static DecimalNumber fromDouble(double value);
    // An optional sign, digits, and optionally `point` followed by digits; nothing
    // else. A lone point (with or without a sign) reads as 0, so that ".5" can be
    // typed one key at a time.
    static std::optional<DecimalNumber> read(QStringView text, QChar point);

    // At most `decimals` decimals (no limit when negative). Rounding up adds one
    // unit in the last kept place of the magnitude and carries leftward.
    DecimalNumber rounded(int decimals, RoundMode mode) const;

    bool isNegative() const { return mNegative; }
    bool isZero() const;
    // Without leading zeros, at least "0".
    const QString &integerDigits() const { return mInteger; }
    const QString &fractionDigits() const { return mFraction; }

    // The nearest double; infinite when the digits exceed the double range.
    double toDouble() const;
    // The integer part, saturated to the 64-bit range.
    qint64 toInt64() const;
    // Sign, integer digits and the decimals after `point`; no trailing point.
    QString toText(QChar point) const;

private:
    bool mNegative = false;
    QString mInteger = QStringLiteral("0");
    QString mFraction;
};
