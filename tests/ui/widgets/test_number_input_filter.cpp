/*
 * Tests NumberInputFilter, which works on a Field holding text, selection start and selection
 * length, and decides how typed or pasted input changes that field. keyAction classifies one key
 * as Insert, Drop or Sign. withSign returns the field after a sign toggle, and pasted returns the
 * filtered clipboard text, or nullopt when the paste is refused. The filter is built from a
 * NumberFormat and an integer, which caps the digits before the point in the three-digit cases.
 * The tests cover both decimal and hex formats.
 */
#include "widgets/NumberInputFilter.h"

#include <gtest/gtest.h>

namespace {

using Field = NumberInputFilter::Field;
using Action = NumberInputFilter::KeyAction;

// A zero length means a plain cursor at start.
Field at(const char16_t *text, int start, int length = 0)
{
    return {QString::fromUtf16(text), start, length};
}

NumberFormat hexFormat(bool validMinus)
{
    NumberFormat format;
    format.type = NumberType::ntHex;
    format.validMinus = validMinus;
    return format;
}

TEST(NumberInputFilter, DecimalKeys)
{
    const NumberFormat format;
    // At most three integer digits, as the cases below check.
    const NumberInputFilter filter(format, 3);
    const struct
    {
        char16_t key;
        Field field;
        Action expected;
    } cases[] = {
        {u'7', at(u"12", 2), Action::Insert},
        {u'a', at(u"12", 2), Action::Drop},
        {u',', at(u"12", 2), Action::Drop},
        {u' ', at(u"12", 2), Action::Drop},
        {u'-', at(u"12", 1), Action::Sign},
        {u'+', at(u"12", 1), Action::Sign},
        {u'.', at(u"12", 2), Action::Insert},
        {u'.', at(u"1.2", 3), Action::Drop},
        {u'.', at(u"1.2", 0, 3), Action::Insert}, // the old point is being replaced
        // At most three digits before the point.
        {u'4', at(u"-1,2", 4), Action::Insert}, // signs and separators do not count
        {u'4', at(u"-123", 4), Action::Drop},
        {u'4', at(u"123.5", 1), Action::Drop},
        {u'4', at(u"123.5", 4), Action::Insert},    // after the point
        {u'4', at(u"123.5", 1, 1), Action::Insert}, // replaces a digit
        {u'4', at(u"-123", 0, 1), Action::Drop},    // a lone sign selected
        {u'.', at(u"123", 3), Action::Insert},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filter.keyAction(c.key, c.field), c.expected)
            << "key " << char(c.key) << " in " << c.field.text.toStdString() << " at "
            << c.field.selectionStart << "+" << c.field.selectionLength;
}

TEST(NumberInputFilter, HexKeys)
{
    const NumberFormat plain = hexFormat(false);
    const NumberFormat signedHex = hexFormat(true);
    const NumberInputFilter unsignedFilter(plain, 0);
    const NumberInputFilter signedFilter(signedHex, 0);
    // Hex digits are accepted in either case. Without validMinus, neither sign nor a point is
    // accepted.
    for (char16_t key : {u'0', u'9', u'a', u'f', u'A', u'F'})
        EXPECT_EQ(unsignedFilter.keyAction(key, at(u"1", 1)), Action::Insert);
    for (char16_t key : {u'g', u'G', u'.', u'-', u'+'})
        EXPECT_EQ(unsignedFilter.keyAction(key, at(u"1", 1)), Action::Drop);
    // With validMinus, "-" toggles the sign. "+" counts only when a minus is present, and then it
    // removes it.
    EXPECT_EQ(signedFilter.keyAction(u'-', at(u"1", 1)), Action::Sign);
    EXPECT_EQ(signedFilter.keyAction(u'+', at(u"1", 1)), Action::Drop);
    EXPECT_EQ(signedFilter.keyAction(u'+', at(u"-1", 1)), Action::Sign);
}

TEST(NumberInputFilter, SignsToggleAtTheStartAndKeepTheCursorOnItsDigit)
{
    const NumberFormat decimal;
    const NumberFormat hex = hexFormat(true);
    const struct
    {
        const NumberFormat &format;
        char16_t sign;
        Field before;
        Field after;
    } cases[] = {
        {decimal, u'-', at(u"12", 1), at(u"-12", 2)},
        {decimal, u'-', at(u"-12", 2), at(u"12", 1)},
        {decimal, u'-', at(u"+12", 0), at(u"-12", 0)},
        {decimal, u'+', at(u"12", 2), at(u"+12", 3)},
        {decimal, u'+', at(u"+12", 0), at(u"12", 0)},
        {decimal, u'+', at(u"-12", 3), at(u"+12", 3)},
        {decimal, u'-', at(u"", 0), at(u"-", 1)},
        {decimal, u'-', at(u"12", 0, 2), at(u"-", 1)},        // selection from the start goes
        {decimal, u'-', at(u"123", 1, 2), at(u"-123", 2, 2)}, // other selections stay
        {hex, u'+', at(u"-FF", 3), at(u"FF", 2)},
        {hex, u'-', at(u"-FF", 1), at(u"FF", 0)},
    };
    for (const auto &c : cases) {
        const Field result = NumberInputFilter(c.format, 0).withSign(c.sign, c.before);
        EXPECT_EQ(result.text, c.after.text) << c.before.text.toStdString();
        EXPECT_EQ(result.selectionStart, c.after.selectionStart) << c.before.text.toStdString();
        EXPECT_EQ(result.selectionLength, c.after.selectionLength) << c.before.text.toStdString();
    }
}

TEST(NumberInputFilter, PasteKeepsOnlyWhatMakesANumber)
{
    const NumberFormat decimal;
    const NumberFormat hex = hexFormat(true);
    const struct
    {
        const NumberFormat &format;
        const char16_t *clipboard;
        Field field;
        std::optional<QString> expected;
    } cases[] = {
        {decimal, u"¥1,234.50円", at(u"", 0), QStringLiteral("1234.50")},
        {decimal, u"-12.5", at(u"", 0), QStringLiteral("-12.5")},
        {decimal, u" -12", at(u"", 0), QStringLiteral("-12")},
        {decimal, u"1-2", at(u"", 0), QStringLiteral("12")},
        {decimal, u"-12", at(u"3", 1), QStringLiteral("12")},  // sign only at the start
        {decimal, u"-12", at(u"3", 0), QStringLiteral("-12")}, // the field had no sign
        {decimal, u"1.2.3", at(u"", 0), QStringLiteral("1.23")},
        {decimal, u"0.5", at(u"1.5", 3), QStringLiteral("05")},
        {decimal, u"0.25", at(u"1.5", 0, 3), QStringLiteral("0.25")}, // replaces the old point
        {decimal, u"abc", at(u"12", 0, 2), QString()},
        {decimal, u"5", at(u"-12", 0), std::nullopt}, // would go before the sign
        {decimal, u"5", at(u"+12", 0), std::nullopt},
        {decimal, u"5", at(u"-12", 1), QStringLiteral("5")},
        {decimal, u"-5", at(u"-12", 0, 3), QStringLiteral("-5")}, // the sign is replaced
        {hex, u"0x1F-g", at(u"", 0), QStringLiteral("01F")},
        {hex, u"1", at(u"-FF", 0), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberInputFilter(c.format, 0).pasted(QString::fromUtf16(c.clipboard), c.field),
                  c.expected)
            << QString::fromUtf16(c.clipboard).toStdString() << " into "
            << c.field.text.toStdString();
}

} // namespace
