/*
 * Specifies Fixed4, a signed decimal held as a qint64 count of ten-thousandths, so 12.5 is raw
 * 125000. parse reads plain decimal text exactly, rounds anything past four places to nearest with
 * ties to even, and throws ConversionError on any other text; quotient rounds the same way.
 * Addition, subtraction and negation throw on overflow. mulDiv is a separate integer helper that
 * rounds halves away from zero. The formatting tests fix the shortest text and the tenth
 * truncation used for style positions.
 */
#include "text/ConversionError.h"
#include "text/Fixed4.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ParseCase
{
    const char *text;
    qint64 raw;
};

class Fixed4Parse : public ::testing::TestWithParam<ParseCase>
{};
TEST_P(Fixed4Parse, ReadsDecimalTextExactly)
{
    EXPECT_EQ(Fixed4::parse(QString::fromUtf8(GetParam().text)).raw(), GetParam().raw);
}
// "1.23455" is 12345.5 ten-thousandths and goes to even 12346, "1.23445" goes down to 12344, and
// "1.234451" lies just above the tie and gives 12345. Leading blanks and leading zeros are
// accepted.
INSTANTIATE_TEST_SUITE_P(Cases, Fixed4Parse,
                         ::testing::Values(ParseCase{"12.5", 125000}, ParseCase{"0", 0},
                                           ParseCase{"-0.5", -5000}, ParseCase{"+3", 30000},
                                           ParseCase{"  7.25", 72500}, ParseCase{".5", 5000},
                                           ParseCase{"5.", 50000}, ParseCase{"4.1339", 41339},
                                           // Past four places: nearest, ties to even.
                                           ParseCase{"1.23455", 12346}, ParseCase{"1.23445", 12344},
                                           ParseCase{"1.234451", 12345},
                                           ParseCase{"-1.23455", -12346},
                                           ParseCase{"0.00004999", 0}, ParseCase{"0.1", 1000},
                                           ParseCase{"00000000000000000012", 120000}));

class Fixed4Rejects : public ::testing::TestWithParam<const char *>
{};
TEST_P(Fixed4Rejects, NonNumbersWithConversionError)
{
    EXPECT_THROW(Fixed4::parse(QString::fromUtf8(GetParam())), ConversionError);
}
// Rejected inputs include a trailing blank (leading blanks are accepted), a comma as the decimal
// mark, a lone sign or point, an exponent, full-width digits and a fifteen-digit integer.
INSTANTIATE_TEST_SUITE_P(Cases, Fixed4Rejects,
                         ::testing::Values("", "abc", "1.2.3", "1,5", "12 ", "-", ".", "1e3",
                                           "１２", "123456789012345"));

TEST(Fixed4, ConversionErrorNamesTheText)
{
    try {
        Fixed4::parse(QStringLiteral("1x"));
        FAIL();
    } catch (const ConversionError &error) {
        // The message quotes the rejected text inside 「」.
        EXPECT_EQ(error.message(), QStringLiteral("「1x」は数値として読めません"));
    }
}

TEST(Fixed4, PixelsPerMillimetreRoundToFourPlaces)
{
    const Fixed4 inch = Fixed4::parse(QStringLiteral("25.4"));
    // 105 / 25.4 = 4.133858… rounds to 4.1339, raw 41339, and 600 / 25.4 = 23.622047… gives
    // 236220.
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromInt(105), inch).raw(), 41339);
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromInt(600), inch).raw(), 236220);
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromInt(96), inch).raw(), 37795);
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromInt(254), inch).raw(), 100000);
    // 0.00005 and 0.00015 are ties and go to the even neighbour.
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromRaw(1), Fixed4::fromInt(2)).raw(), 0);
    EXPECT_EQ(Fixed4::quotient(Fixed4::fromRaw(3), Fixed4::fromInt(2)).raw(), 2);
}

TEST(Fixed4, SumsAndDifferencesOutOfRangeAreConversionErrors)
{
    const Fixed4 largest = Fixed4::fromRaw(std::numeric_limits<qint64>::max());
    // Going past the largest raw value throws instead of wrapping.
    EXPECT_THROW(largest + Fixed4::fromRaw(1), ConversionError);
    // -largest is the minimum plus one, so subtracting 2 goes below the minimum.
    EXPECT_THROW(-largest - Fixed4::fromRaw(2), ConversionError);
    // -largest - 1 is exactly the minimum and is valid, but its negation does not fit in qint64.
    EXPECT_THROW(-(-largest - Fixed4::fromRaw(1)), ConversionError);
    // Coming back up to the maximum succeeds, so the boundary value itself is reachable.
    EXPECT_EQ((largest - Fixed4::fromRaw(1) + Fixed4::fromRaw(1)).raw(),
              std::numeric_limits<qint64>::max());
}

TEST(Fixed4, TruncationAndRounding)
{
    // 10 × 4.1339 = 41.339 truncates to 41, and truncation is toward zero, so the negative case
    // gives -41.
    EXPECT_EQ(Fixed4::fromInt(10).truncatedProduct(Fixed4::fromRaw(41339)), 41);
    EXPECT_EQ(Fixed4::fromInt(-10).truncatedProduct(Fixed4::fromRaw(41339)), -41);
    EXPECT_EQ(Fixed4::parse(QStringLiteral("2.9")).truncated(), 2);
    EXPECT_EQ(Fixed4::parse(QStringLiteral("-2.9")).truncated(), -2);
    // rounded() sends ties to even (2.5 to 2, 3.5 to 4, -2.5 to -2), while 2.5001 is past the tie
    // and gives 3.
    EXPECT_EQ(Fixed4::parse(QStringLiteral("2.5")).rounded(), 2);
    EXPECT_EQ(Fixed4::parse(QStringLiteral("3.5")).rounded(), 4);
    EXPECT_EQ(Fixed4::parse(QStringLiteral("-2.5")).rounded(), -2);
    EXPECT_EQ(Fixed4::parse(QStringLiteral("2.5001")).rounded(), 3);
}

struct MulDivCase
{
    qint64 a, b, c, expected;
};
class MulDiv : public ::testing::TestWithParam<MulDivCase>
{};
TEST_P(MulDiv, RoundsHalvesAwayFromZero)
{
    const auto &c = GetParam();
    EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected);
}
// a*b/c with halves away from zero: 105·4/144 = 2.92 gives 3, 105·3/144 = 2.19 gives 2, ±5/2 gives
// ±3 whichever operand carries the sign, 6000/72 = 83.3 gives 83, and the last case has a product
// of 9e18.
INSTANTIATE_TEST_SUITE_P(Cases, MulDiv,
                         ::testing::Values(MulDivCase{105, 4, 144, 3}, MulDivCase{105, 0, 144, 0},
                                           MulDivCase{105, 3, 144, 2}, MulDivCase{1, 1, 2, 1},
                                           MulDivCase{5, 1, 2, 3}, MulDivCase{-5, 1, 2, -3},
                                           MulDivCase{5, 1, -2, -3}, MulDivCase{10, 600, 72, 83},
                                           MulDivCase{3000000000LL, 3000000000LL, 3000000000LL,
                                                      3000000000LL}));

TEST(Fixed4, ShortestTextAndTenthsForStylePositions)
{
    const struct
    {
        const char *text;
        const char *shortest;
        const char *tenth;
    } cases[] = {
        {"12", "12", "12"},
        {"12.5000", "12.5", "12.5"},
        {"12.37", "12.37", "12.3"},
        {"-3.25", "-3.25", "-3.2"},
        {"-0.05", "-0.05", "0"},
        {"0.0001", "0.0001", "0"},
        {"5", "5", "5"},
    };
    // toShortText drops trailing zeros and a bare point. truncatedToTenth cuts toward zero, so
    // 12.37 becomes 12.3, -3.25 becomes -3.2, and -0.05 becomes 0, printed as "0" without a sign.
    for (const auto &c : cases) {
        const Fixed4 value = Fixed4::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(value.toShortText(), QString::fromUtf8(c.shortest)) << c.text;
        EXPECT_EQ(value.truncatedToTenth().toShortText(), QString::fromUtf8(c.tenth)) << c.text;
    }
}

TEST(Fixed4, TenthStepsAddUpExactly)
{
    Fixed4 position = Fixed4::fromInt(12);
    // 0.1 is exactly raw 1000, so ten additions land exactly on 13, with none of the drift binary
    // floating point would give.
    for (int i = 0; i < 10; ++i)
        position = position + Fixed4::parse(QStringLiteral("0.1"));
    EXPECT_EQ(position, Fixed4::fromInt(13));
}

} // namespace
