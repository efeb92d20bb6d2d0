#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// A length on the paper, held exactly in ten-thousandths of a millimetre so
// that positions typed, stepped and stored never drift.
class Millimetres {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Millimetres() = default;
    static constexpr Millimetres fromTenThousandths(std::int64_t value) {
        Millimetres mm;
        mm.mValue = value;
        return mm;
    }
    static constexpr Millimetres fromWhole(std::int64_t mm) {
        return fromTenThousandths(mm * Scale);
    }

    // Decimal text with "." as decimal point, such as "12", "-3.25" or ".5";
    // blanks around it are allowed. Digits past the fourth decimal round to the
    // nearest, ties to even.
    static std::optional<Millimetres> parse(const QString &text);
    // As parse; throws ConversionError for text that is not a decimal number.
    static Millimetres fromText(const QString &text);

    constexpr std::int64_t tenThousandths() const { return mValue; }
    // Whole millimetres, cut toward zero.
    constexpr std::int64_t truncatedToWhole() const { return mValue / Scale; }
    // Cut toward zero to 0.1 mm: 12.37 -> 12.3, -3.25 -> -3.2.
    constexpr Millimetres truncatedToTenth() const {
        return fromTenThousandths(mValue / (Scale / 10) * (Scale / 10));
    }
    // The shortest decimal form: "12", "12.5", "-3.2", "0.0001".
    QString toText() const;

    constexpr Millimetres operator-() const { return fromTenThousandths(-mValue); }
    constexpr Millimetres operator+(Millimetres other) const {
        return fromTenThousandths(mValue + other.mValue);
    }
    constexpr Millimetres operator-(Millimetres other) const {
        return fromTenThousandths(mValue - other.mValue);
    }
    constexpr Millimetres operator*(std::int64_t factor) const {
        return fromTenThousandths(mValue * factor);
    }
    constexpr auto operator<=>(const Millimetres &) const = default;

private:
    std::int64_t mValue = 0;
};
