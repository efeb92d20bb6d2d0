/*
 * Pins down the field helpers and FieldCursor. fieldAt, strictFieldAt and separatedField all count
 * 1-based semicolon fields, and they differ in what they return past the end and for a last field
 * with no trailing separator. dashField, slashField and commaField split on one fixed character.
 * FieldCursor walks a string field by field and keeps the unread text in rest(). Several
 * expectations fix quirks, such as commaField never returning the text after the last comma and
 * takeField repeating an unterminated last field.
 */
#include "text/ConversionError.h"
#include "text/FieldCursor.h"
#include "text/FieldList.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase
{
    const char *text;
    int n;
    const char *expected;
};

// Lets gtest name a failing parameter by its text and n instead of printing raw bytes.
void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << "'" << c.text << "' n=" << c.n;
}

class FieldAtCases : public ::testing::TestWithParam<FieldCase>
{};
TEST_P(FieldAtCases, LenientReachesLastFieldPastTheEnd)
{
    EXPECT_EQ(fieldAt(QString::fromUtf8(GetParam().text), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}
// Past the end fieldAt keeps returning the last field, so "a;;c" gives "c" for both 3 and 9. A
// trailing ";" makes that last field empty, so "a;b;" at 5 gives "".
INSTANTIATE_TEST_SUITE_P(Cases, FieldAtCases,
                         ::testing::Values(FieldCase{"a;;c", 2, ""}, FieldCase{"a;;c", 3, "c"},
                                           FieldCase{"a;;c", 9, "c"}, FieldCase{"a;b", 5, "b"},
                                           FieldCase{"a;b;", 5, ""}, FieldCase{"", 1, ""},
                                           FieldCase{"住所;氏名;", 2, "氏名"}));

class StrictFieldAtCases : public ::testing::TestWithParam<FieldCase>
{};
TEST_P(StrictFieldAtCases, EmptyPastTheEnd)
{
    EXPECT_EQ(strictFieldAt(QString::fromUtf8(GetParam().text), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}
// Once n exceeds the field count the result is empty: "a;b" has two fields, so n=3 gives "". In
// "a;b;" the third field is the empty one after the last separator.
INSTANTIATE_TEST_SUITE_P(Cases, StrictFieldAtCases,
                         ::testing::Values(FieldCase{"a;;c", 9, ""}, FieldCase{"a;b", 2, "b"},
                                           FieldCase{"a;b", 3, ""}, FieldCase{"a;b;", 3, ""},
                                           FieldCase{"a;b;", 1, "a"}, FieldCase{"", 1, ""}));

class SeparatedFieldCases : public ::testing::TestWithParam<FieldCase>
{};
TEST_P(SeparatedFieldCases, OnlyFieldsFollowedByTheSeparator)
{
    EXPECT_EQ(separatedField(QString::fromUtf8(GetParam().text), QStringLiteral(";"), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}
// Only fields closed by the separator count: in "x;y" just "x" is closed, so n=2 is empty, while
// "x;y;" closes "y". "Ver1.1;0;0;" has three closed fields, so 4 is empty.
INSTANTIATE_TEST_SUITE_P(Cases, SeparatedFieldCases,
                         ::testing::Values(FieldCase{"Ver1.1;0;0;", 4, ""},
                                           FieldCase{"Ver1.1;0;0;", 3, "0"},
                                           FieldCase{"x;y", 1, "x"}, FieldCase{"x;y", 2, ""},
                                           FieldCase{"x;y;", 2, "y"}, FieldCase{"", 1, ""}));

TEST(SeparatedField, MultiCharacterSeparator)
{
    // The separator may be several characters long: "--" splits "a--b--c" into a, b and c.
    EXPECT_EQ(separatedField(QStringLiteral("a--b--c"), QStringLiteral("--"), 2),
              QStringLiteral("b"));
}

TEST(GroupSplitters, DashAndSlashAreEmptyPastTheLastGroup)
{
    EXPECT_EQ(dashField(QStringLiteral("03-1234"), 1), QStringLiteral("03"));
    EXPECT_EQ(dashField(QStringLiteral("03-1234"), 2), QStringLiteral("1234"));
    EXPECT_EQ(dashField(QStringLiteral("03-1234"), 3), QString());
    EXPECT_EQ(dashField(QStringLiteral("1234567"), 1), QStringLiteral("1234567"));
    EXPECT_EQ(dashField(QStringLiteral("1234567"), 2), QString());
    // Numbering starts at 1, so n=0 gives an empty string rather than the first group.
    EXPECT_EQ(dashField(QStringLiteral("03-1234"), 0), QString());
    EXPECT_EQ(dashField(QStringLiteral("--"), 2), QString());
    EXPECT_EQ(slashField(QStringLiteral("2024/3"), 2), QStringLiteral("3"));
    EXPECT_EQ(slashField(QStringLiteral("2024/3"), 3), QString());
    EXPECT_EQ(slashField(QString(), 1), QString());
}

TEST(CommaField, NeverReturnsTheTextAfterTheLastComma)
{
    EXPECT_EQ(commaField(QStringLiteral("a,b,c"), 1), QStringLiteral("a"));
    // Only fields followed by a comma are returned, and past them the last such field repeats:
    // "a,b,c" has "a" and "b", so both 3 and 7 give "b". "abc" has no comma and gives empty.
    EXPECT_EQ(commaField(QStringLiteral("a,b,c"), 3), QStringLiteral("b"));
    EXPECT_EQ(commaField(QStringLiteral("a,b,c"), 7), QStringLiteral("b"));
    EXPECT_EQ(commaField(QStringLiteral("abc"), 1), QString());
    // Field 2 of "a,,c," is the empty text between the first two commas.
    EXPECT_EQ(commaField(QStringLiteral("a,,c,"), 2), QString());
}

TEST(RemoveLineBreaks, RemovesEveryCrAndLf)
{
    EXPECT_EQ(removeLineBreaks(QStringLiteral("a\r\nb\r")), QStringLiteral("ab"));
    EXPECT_EQ(removeLineBreaks(QStringLiteral("\n\n")), QString());
}

TEST(FieldCursor, TakeFieldRepeatsAFinalFieldWithoutSeparator)
{
    FieldCursor cursor(QStringLiteral("a;b"));
    EXPECT_EQ(cursor.takeField(), QStringLiteral("a"));
    EXPECT_EQ(cursor.takeField(), QStringLiteral("b"));
    // An unterminated last field is returned but never consumed, so every later take returns "b"
    // and rest() stays "b".
    EXPECT_EQ(cursor.takeField(), QStringLiteral("b"));
    EXPECT_EQ(cursor.rest(), QStringLiteral("b"));

    FieldCursor terminated(QStringLiteral("a;b;"));
    terminated.takeField();
    EXPECT_EQ(terminated.takeField(), QStringLiteral("b"));
    // With a trailing separator the cursor runs out, and every further take gives an empty string.
    EXPECT_EQ(terminated.takeField(), QString());
    EXPECT_EQ(terminated.takeField(), QString());
}

TEST(FieldCursor, TakeFieldOnEmptyAndSeparatorlessText)
{
    FieldCursor empty{QString()};
    EXPECT_EQ(empty.takeField(), QString());
    EXPECT_EQ(empty.rest(), QString());

    FieldCursor whole(QStringLiteral("abc"));
    EXPECT_EQ(whole.takeField(), QStringLiteral("abc"));
    // Text without any separator is returned whole by takeField and stays in rest().
    EXPECT_EQ(whole.rest(), QStringLiteral("abc"));
}

TEST(FieldCursor, TakeIntField)
{
    FieldCursor leadingEmpty(QStringLiteral(";5;"));
    // An empty field reads as 0 and is still consumed, leaving "5;".
    EXPECT_EQ(leadingEmpty.takeIntField(), 0);
    EXPECT_EQ(leadingEmpty.rest(), QStringLiteral("5;"));
    EXPECT_EQ(leadingEmpty.takeIntField(), 5);

    FieldCursor unterminated(QStringLiteral("7"));
    // Unlike takeField, an unterminated field gives 0 here, and rest() is left unchanged.
    EXPECT_EQ(unterminated.takeIntField(), 0);
    EXPECT_EQ(unterminated.rest(), QStringLiteral("7"));

    FieldCursor negative(QStringLiteral("-12;x;"));
    EXPECT_EQ(negative.takeIntField(), -12);
    EXPECT_EQ(negative.takeField(), QStringLiteral("x"));
}

TEST(FieldCursor, TakeIntFieldRejectsNonIntegers)
{
    // A decimal point, letters or a trailing blank make takeIntField throw ConversionError instead
    // of returning 0.
    for (const char *text : {"1.5;", "abc;", "12 ;"}) {
        FieldCursor cursor(QString::fromUtf8(text));
        EXPECT_THROW(cursor.takeIntField(), ConversionError) << text;
    }
}

TEST(FieldCursor, NestedParsesKeepTheirPlace)
{
    // Cursors over different strings keep separate positions, so using inner does not move outer.
    FieldCursor outer(QStringLiteral("1;2;3;"));
    EXPECT_EQ(outer.takeField(), QStringLiteral("1"));
    FieldCursor inner(QStringLiteral("x;y;"));
    inner.takeField();
    inner.takeField();
    EXPECT_EQ(outer.takeField(), QStringLiteral("2"));
}

} // namespace
