/*
 * Tests Millimetres, whose value reads out as a whole count of ten-thousandths of a millimetre, so
 * parsing, printing and adding are exact decimal operations.
 */
#include "style/Millimetres.h"
#include "text/ConversionError.h"

#include <gtest/gtest.h>

namespace {

TEST(Millimetres, ParsesDecimalTextExactly) {
    const struct {
        const char *text;
        std::int64_t tenThousandths;
    } cases[] = {
        {"12", 120000},   {"12.5", 125000},   {"-3.25", -32500}, {" 0.1 ", 1000}, {".5", 5000},
        {"5.", 50000},    {"+7", 70000},      {"0.00005", 0},    {"0.00015", 2},  {"0.000051", 1},
        {"-0.00025", -2}, {"1.23456", 12346}, {"300", 3000000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Millimetres::fromText(QString::fromUtf8(c.text)).tenThousandths(),
                  c.tenThousandths)
            << c.text;
    }
}

TEST(Millimetres, TextThatIsNotADecimalNumberIsAConversionError) {
    // Only ASCII decimals with an optional sign and a single point are accepted. parse reports
    // failure without throwing, while fromText throws ConversionError.
    for (const char *text : {"", " ", "-", ".", "1,5", "1.2.3", "abc", "1e3", "１２", "12mm"}) {
        EXPECT_FALSE(Millimetres::parse(QString::fromUtf8(text))) << text;
        EXPECT_THROW(Millimetres::fromText(QString::fromUtf8(text)), ConversionError) << text;
    }
}

TEST(Millimetres, WritesShortestDecimalAndCutsTowardZeroToTenths) {
    const struct {
        const char *text;
        const char *written;
        const char *tenth;
    } cases[] = {
        {"12.37", "12.37", "12.3"}, {"-3.25", "-3.25", "-3.2"}, {"5", "5", "5"},
        {"0.0001", "0.0001", "0"},  {"-0.05", "-0.05", "0"},    {"110.50", "110.5", "110.5"},
    };
    for (const auto &c : cases) {
        const Millimetres mm = Millimetres::fromText(QString::fromUtf8(c.text));
        EXPECT_EQ(mm.toText(), QString::fromUtf8(c.written)) << c.text;
        EXPECT_EQ(mm.truncatedToTenth().toText(), QString::fromUtf8(c.tenth)) << c.text;
    }
}

TEST(Millimetres, TenthStepsAddUpExactly) {
    Millimetres x = Millimetres::fromText(QStringLiteral("12.0"));
    // Ten additions of 0.1 land exactly on 13, which binary floating point would not guarantee.
    for (int i = 0; i < 10; ++i)
        x = x + Millimetres::fromText(QStringLiteral("0.1"));
    EXPECT_EQ(x, Millimetres::fromWhole(13));
    EXPECT_EQ(x.toText(), QStringLiteral("13"));
}

} // namespace
