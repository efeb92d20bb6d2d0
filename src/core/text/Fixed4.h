#pragma once

#include <QString>
#include <QtGlobal>

// A decimal with exactly four places, held as an integer of ten-thousandths.
// Millimetres, resolutions and scale factors use it so that every conversion to
// device pixels rounds the same way on every target. Products and quotients are
// computed exactly and rounded only where a caller asks for it.
class Fixed4
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Fixed4() = default;
    static constexpr Fixed4 fromRaw(qint64 tenThousandths) { return Fixed4(tenThousandths); }
    static constexpr Fixed4 fromInt(qint64 whole) { return Fixed4(whole * Scale); }
    // Decimal text with "." as the decimal point, optionally signed and preceded by
    // blanks; more than four decimals round to the nearest, ties to even. Throws
    // ConversionError for anything else, the empty text included.
    static Fixed4 parse(const QString &text);
    // a / b rounded to four places, ties to even. b must not be zero.
    static Fixed4 quotient(Fixed4 a, Fixed4 b);

    constexpr qint64 raw() const { return mRaw; }
    // Whole part, cut toward zero.
    qint64 truncated() const { return mRaw / Scale; }
    // Nearest integer, ties to even.
    qint64 rounded() const;
    // trunc(this × other), exact.
    qint64 truncatedProduct(Fixed4 other) const;
    // Cut toward zero to 0.1: 12.37 -> 12.3, -3.25 -> -3.2.
    constexpr Fixed4 truncatedToTenth() const { return Fixed4(mRaw / 1000 * 1000); }
    // The shortest decimal form, as style files write positions: "12", "12.5", "-3.2".
    QString toShortText() const;
    // With exactly that many decimals (at most four), as shown to the user: "0.5" or "1.0100".
    QString toText(int decimals) const;

    // Sums and differences throw ConversionError when they leave the range.
    constexpr Fixed4 operator+(Fixed4 o) const
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(mRaw, o.mRaw, &sum))
            throwOverflow();
        return Fixed4(sum);
    }
    constexpr Fixed4 operator-(Fixed4 o) const
    {
        qint64 difference = 0;
        if (__builtin_sub_overflow(mRaw, o.mRaw, &difference))
            throwOverflow();
        return Fixed4(difference);
    }
    constexpr Fixed4 operator-() const { return Fixed4() - *this; }
    // Throws ConversionError when the product leaves the range.
    Fixed4 operator*(qint64 factor) const;
    constexpr auto operator<=>(const Fixed4 &) const = default;

private:
    [[noreturn]] static void throwOverflow();
    constexpr explicit Fixed4(qint64 raw)
        : mRaw(raw)
    {}
    qint64 mRaw = 0;
};

// a × b / c with a 128-bit product, rounded to the nearest integer with halves
// away from zero. c must not be zero.
qint64 mulDiv(qint64 a, qint64 b, qint64 c);
