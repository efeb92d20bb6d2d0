/*
 * Table-driven checks of NumberFormat, a plain options struct that formats doubles as text, reads
 * text back into an optional double, rounds to integers and regroups text while keeping a cursor.
 * Each test fills in a few fields on a default-constructed format and compares the output against
 * expected strings or values. Failure messages print the inputs and the round mode so the failing
 * row can be found. Decimal and hexadecimal behavior are tested separately because hex has its own
 * sign and width rules.
 */
#include "widgets/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using enum NumberKinds::RoundMode;

// One row: the input value, the options to apply and the exact expected text. A figure of -1 means
// no cutting, so 0.1 + 0.2 prints as "0.3" and 1.5e-5 prints in full.
struct FormatCase
{
    double value;
    int figure;
    bool fixed;
    bool comma;
    RoundMode mode;
    const char16_t *expected;
};

// Only the four options in the row are set. Everything else, such as the type and the separators,
// keeps its default.
NumberFormat decimalFormat(const FormatCase &c)
{
    NumberFormat format;
    format.figure = c.figure;
    format.fixed = c.fixed;
    format.comma = c.comma;
    format.roundMode = c.mode;
    return format;
}

TEST(NumberFormatDecimal, CutsRoundsPadsAndGroupsOnDecimalDigits)
{
    const FormatCase cases[] = {
        {3, 2, true, false, rmDown, u"3.00"},
        {3.456, 2, true, false, rmDown, u"3.45"},
        {3.456, 2, true, false, rmRound, u"3.46"},
        {3.456, 2, true, false, rmUp, u"3.46"},
        {3.450, 2, true, false, rmUp, u"3.45"},
        {3.451, 2, false, false, rmUp, u"3.46"},
        {7.9, 0, false, false, rmRound, u"8"},
        {7.9, 0, false, false, rmDown, u"7"},
        {7.5, 0, true, false, rmRound, u"8"}, // no trailing point with zero decimals
        {-3.996, 2, false, false, rmRound, u"-4.00"},
        {-3.451, 2, false, false, rmUp, u"-3.46"},
        {-3.459, 2, false, false, rmDown, u"-3.45"},
        {999.995, 2, false, true, rmRound, u"1,000.00"},
        // Halves whose nearest double lies just below the half still round up.
        {2.675, 2, false, false, rmRound, u"2.68"},
        {1.005, 2, false, false, rmRound, u"1.01"},
        {0.1 + 0.2, -1, false, false, rmDown, u"0.3"},
        {1.5e-5, -1, false, false, rmDown, u"0.000015"},
        {1e20, -1, false, true, rmDown, u"100,000,000,000,000,000,000"},
        {1234567.891, 2, false, true, rmDown, u"1,234,567.89"},
        {1234567.891, -1, false, false, rmDown, u"1234567.891"},
        {-0.5, -1, false, true, rmDown, u"-0.5"},
        {-1234.5, 1, true, true, rmDown, u"-1,234.5"},
        {2.5, 3, false, false, rmDown, u"2.5"},
        {-0.001, 2, true, false, rmDown, u"0.00"}, // a cut to zero loses its sign
        {0, -1, false, false, rmDown, u"0"},
    };
    for (const FormatCase &c : cases) {
        const QString text = decimalFormat(c).format(c.value);
        EXPECT_EQ(text, QString::fromUtf16(c.expected))
            << c.value << " figure " << c.figure << " mode " << int(c.mode);
    }
}

TEST(NumberFormatDecimal, PlusZeroVisibilityAndLocaleSeparators)
{
    NumberFormat format;
    // The second argument forces a plus sign on positive values. Negative values are unaffected.
    EXPECT_EQ(format.format(5, true), u"+5");
    EXPECT_EQ(format.format(-5, true), u"-5");

    format.zeroVisible = false;
    format.figure = 2;
    EXPECT_EQ(format.format(0), u"");
    // 0.004 cut to two decimals reads as zero, so it also shows as empty.
    EXPECT_EQ(format.format(0.004), u""); // reads as 0 once cut
    EXPECT_EQ(format.format(0.01), u"0.01");

    // A format with the separators swapped uses them both when formatting and when reading.
    // plainText keeps the decimal comma but drops grouping.
    NumberFormat german;
    german.decimalPoint = u',';
    german.groupSeparator = u'.';
    german.comma = true;
    EXPECT_EQ(german.format(1234567.5), u"1.234.567,5");
    EXPECT_EQ(german.read(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(german.plainText(1234.5), u"1234,5");
}

TEST(NumberFormatDecimal, ReadsNumbersAndRefusesOtherText)
{
    const NumberFormat format;
    const struct
    {
        const char16_t *text;
        std::optional<double> value;
    } cases[] = {
        {u"", 0.0},
        {u"-", 0.0},
        {u"+", 0.0},
        {u".", 0.0},
        {u"-.5", -0.5},
        {u"5.", 5.0},
        {u"+12", 12.0},
        {u"1,234,567.25", 1234567.25},
        {u"00012", 12.0},
        {u"12\t3", 123.0}, // control characters do not count
        {u"123456789012345678901234", 123456789012345678901234.0},
        {u"1-2", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"--1", std::nullopt},
        {u"1e5", std::nullopt},
        {u" 12", std::nullopt},
        {u"abc", std::nullopt},
        {u"１２", std::nullopt}, // full-width digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(format.read(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();

    // "1" followed by 400 zeros is about 1e400, beyond the largest double, so it is refused rather
    // than read as infinity.
    EXPECT_EQ(format.read(QStringLiteral("1") + QString(400, u'0')), std::nullopt);
}

TEST(NumberFormatDecimal, TypedValueIsRoundedToTheFigure)
{
    NumberFormat format;
    format.figure = 2;
    // typedValue applies the round mode at the figure: the default cuts 3.456 to 3.45, and rmRound
    // turns 3.455 into 3.46. Text that is not a number gives nullopt.
    EXPECT_EQ(format.typedValue(QStringLiteral("3.456")), 3.45);
    format.roundMode = rmRound;
    EXPECT_EQ(format.typedValue(QStringLiteral("3.455")), 3.46);
    EXPECT_EQ(format.typedValue(QStringLiteral("3.4")), 3.4);
    EXPECT_EQ(format.typedValue(QStringLiteral("x")), std::nullopt);
}

TEST(NumberFormatDecimal, IntegerRoundingFollowsTheModeAndSaturates)
{
    NumberFormat format;
    const struct
    {
        double value;
        RoundMode mode;
        qint64 expected;
    } cases[] = {
        {7.9, rmDown, 7},
        {-7.9, rmDown, -7},
        {7.5, rmRound, 8},
        {7.49, rmRound, 7},
        {-7.5, rmRound, -8},
        {7.01, rmUp, 8},
        {7.0, rmUp, 7},
        {1e30, rmDown, std::numeric_limits<qint64>::max()},
        {-1e30, rmDown, std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : cases) {
        format.roundMode = c.mode;
        EXPECT_EQ(format.toInt64(c.value), c.expected) << c.value << " mode " << int(c.mode);
    }
}

TEST(NumberFormatDecimal, RegroupKeepsTheCursorBehindItsCharacter)
{
    NumberFormat format;
    format.comma = true;
    const struct
    {
        const char16_t *text;
        int cursor;
        const char16_t *expected;
        int expectedCursor;
    } cases[] = {
        {u"1234", 4, u"1,234", 5},
        {u"1,2345", 6, u"12,345", 6},
        {u"1,234", 0, u"1,234", 0},
        {u"-1234.5678", 1, u"-1,234.5678", 1},
        {u"+1234567", 8, u"+1,234,567", 10},
        {u"1234", 1, u"1,234", 1},
        {u"12,34", 4, u"1,234", 4},  // a separator removed before the cursor
        {u"12.3,4", 6, u"12.34", 5}, // no separators after the point
        {u"", 0, u"", 0},
        {u"-", 1, u"-", 1},
    };
    for (const auto &c : cases) {
        QString text = QString::fromUtf16(c.text);
        int cursor = c.cursor;
        format.regroup(text, cursor);
        EXPECT_EQ(text, QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(cursor, c.expectedCursor) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(NumberFormatHex, FormatsAndReadsBothSignConventions)
{
    // Without validMinus the format uses 32 bits. -1 shows as all F's, 5e9 saturates at the
    // largest positive 32-bit value, a ninth digit is refused, and so are a sign or a 0x prefix.
    NumberFormat hex;
    hex.type = NumberType::ntHex;
    hex.figure = 4;
    EXPECT_EQ(hex.format(255), u"00FF");
    EXPECT_EQ(hex.format(-1), u"FFFFFFFF");
    EXPECT_EQ(hex.format(5e9), u"7FFFFFFF");
    EXPECT_EQ(hex.read(QStringLiteral("FFFFFFFF")), -1.0);
    EXPECT_EQ(hex.read(QStringLiteral("00ff")), 255.0);
    EXPECT_EQ(hex.read(QStringLiteral("100000000")), std::nullopt);
    EXPECT_EQ(hex.read(QStringLiteral("-FF")), std::nullopt);
    EXPECT_EQ(hex.read(QStringLiteral("0xFF")), std::nullopt);

    hex.figure = -1;
    hex.roundMode = rmRound;
    EXPECT_EQ(hex.format(3.7), u"4");
    EXPECT_EQ(hex.format(0), u"0");

    // validMinus switches to a sign with 64-bit magnitude. "FFFFFFFF" then reads as a positive
    // number, and a value whose magnitude exceeds the qint64 maximum is refused.
    hex.validMinus = true;
    EXPECT_EQ(hex.format(-255), u"-FF");
    EXPECT_EQ(hex.read(QStringLiteral("-FF")), -255.0);
    EXPECT_EQ(hex.read(QStringLiteral("FFFFFFFF")), 4294967295.0);
    EXPECT_EQ(hex.read(QStringLiteral("8000000000000000")), std::nullopt);
    // The most negative value still reads back.
    const QString lowest = hex.format(-1e30);
    EXPECT_EQ(lowest, u"-7FFFFFFFFFFFFFFF");
    EXPECT_TRUE(hex.read(lowest).has_value());
}

} // namespace
