#pragma once

#include "widgets/NumberKinds.h"

#include <QString>
#include <optional>

class QLocale;

// How a numeric edit field turns its value into text and its text into a value.
struct NumberFormat
{
    NumberType type = NumberType::ntDecimal;
    // Decimal type: decimals shown; hexadecimal type: least number of digits; -1 = free.
    int figure = -1;
    bool fixed = false; // with figure >= 0: always exactly `figure` decimals
    bool comma = false; // decimal type: thousands separators in the integer part
    RoundMode roundMode = RoundMode::rmDown;
    bool zeroVisible = true; // false: a value of 0 shows as an empty text
    bool validMinus = false; // hexadecimal type: negative numbers carry a "-"
    QChar decimalPoint = u'.';
    QChar groupSeparator = u',';

    // The separators of `locale`; "." and "," where it has no one-character ones.
    static NumberFormat forLocale(const QLocale &locale);

    // The number a text stands for; nullopt when it is not a number. Empty text and
    // a lone sign are 0. Decimal type ignores thousands separators and control
    // characters. Hexadecimal type reads 32 bits in two's complement, or with
    // `validMinus` a sign and up to 63 bits.
    std::optional<double> read(const QString &text) const;
    // As read, cut or rounded to `figure` decimals: the value of a text being typed.
    std::optional<double> typedValue(const QString &text) const;

    // The text shown for `value` (already clamped). `keepPlus`: the field's text
    // starts with "+", which stays in front of a value that is not negative.
    QString format(double value, bool keepPlus = false) const;
    // Up to 15 significant digits with the decimal point, no grouping, no padding.
    QString plainText(double value) const;
    // The value without decimals, rounded with `roundMode`, saturated to 64 bits.
    qint64 toInt64(double value) const;

    // Rewrites the integer part of a decimal text with thousands separators and
    // drops stray separators after the decimal point. The cursor stays behind the
    // same character it followed.
    void regroup(QString &text, int &cursor) const;
};
