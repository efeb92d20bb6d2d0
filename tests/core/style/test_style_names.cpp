/*
 * Checks the name-to-value mappings in StyleNames. Brush, pen and item-kind names map to enums
 * only on exact matches that respect case and blanks; unknown brush and pen names fall back to
 * Solid and unknown kinds to Unknown. Font decorations round-trip through their names, and colours
 * convert between QColor and a packed integer with red in the low byte.
 */
#include "style/StyleNames.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleNames, BrushAcceptsEnglishAndJapaneseNames) {
    // Each row gives one brush style under both of its accepted names, so both spellings are
    // checked against the same expected value.
    const struct {
        const char *english;
        const char *japanese;
        BrushStyle style;
    } cases[] = {
        {"SolidBrush", "塗潰", BrushStyle::Solid},
        {"ClearBrush", "枠", BrushStyle::Clear},
        {"HorizontalBrush", "水平", BrushStyle::Horizontal},
        {"VerticalBrush", "垂直", BrushStyle::Vertical},
        {"FDiagonalBrush", "右斜線", BrushStyle::FDiagonal},
        {"BDiagonalBrush", "左斜線", BrushStyle::BDiagonal},
        {"CrossBrush", "垂直十字", BrushStyle::Cross},
        {"DiagCrossBrush", "斜十字", BrushStyle::DiagCross},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StyleNames::brushStyle(QString::fromUtf8(c.english)), c.style) << c.english;
        EXPECT_EQ(StyleNames::brushStyle(QString::fromUtf8(c.japanese)), c.style) << c.japanese;
    }
    // Lower case, a trailing blank, a shortened English name and the empty string are all unknown,
    // and an unknown brush name gives Solid rather than an error.
    for (const char *unknown : {"", "clearbrush", "枠 ", "Clear"})
        EXPECT_EQ(StyleNames::brushStyle(QString::fromUtf8(unknown)), BrushStyle::Solid) << unknown;
}

TEST(StyleNames, PenNamesMatchExactlyAndFallBackToSolid) {
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("破線")), PenStyle::Dash);
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("点線")), PenStyle::Dot);
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("一点鎖線")), PenStyle::DashDot);
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("二点鎖線")), PenStyle::DashDotDot);
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("立体線")), PenStyle::InsideFrame);
    // Solid by fallback: the trailing blank is not trimmed, and neither is "破線 ".
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("実線 ")), PenStyle::Solid);
    EXPECT_EQ(StyleNames::penStyle(QStringLiteral("破線 ")), PenStyle::Solid);
}

TEST(StyleNames, KindsAreCaseSensitive) {
    EXPECT_EQ(StyleNames::itemKind(QStringLiteral("Ellipse")), ItemKind::Ellipse);
    // Matching is exact per kind: "Ellipse" needs its capital, while the round-rectangle kind is
    // spelled in lower case as "rrect".
    EXPECT_EQ(StyleNames::itemKind(QStringLiteral("ellipse")), ItemKind::Unknown);
    EXPECT_EQ(StyleNames::itemKind(QStringLiteral("rrect")), ItemKind::RoundRect);
    EXPECT_EQ(StyleNames::itemKind(QStringLiteral("Line")), ItemKind::Unknown);
    // The "data" kind counts as text and the "image" kind does not.
    EXPECT_TRUE(StyleNames::isTextKind(StyleNames::itemKind(QStringLiteral("data"))));
    EXPECT_FALSE(StyleNames::isTextKind(StyleNames::itemKind(QStringLiteral("image"))));
}

TEST(StyleNames, DecorationsAndColours) {
    // Each decoration comes back unchanged after decorationName followed by decoration.
    for (FontDecoration d : {FontDecoration::Regular, FontDecoration::Bold, FontDecoration::Italic,
                             FontDecoration::BoldItalic})
        EXPECT_EQ(StyleNames::decoration(StyleNames::decorationName(d)), d);
    EXPECT_EQ(StyleNames::decorationName(FontDecoration::BoldItalic), QStringLiteral("太字斜体"));
    // An unrecognised decoration name gives Regular.
    EXPECT_EQ(StyleNames::decoration(QStringLiteral("下線")), FontDecoration::Regular);

    // 0x00BBGGRR: 255 is red, 16711680 is blue.
    EXPECT_EQ(StyleNames::colorFromBgr(255), QColor(255, 0, 0));
    EXPECT_EQ(StyleNames::colorFromBgr(16711680), QColor(0, 0, 255));
    // Blue goes in the high byte and red in the low byte: 0x56 << 16 | 0x34 << 8 | 0x12 =
    // 0x563412.
    EXPECT_EQ(StyleNames::bgrFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

} // namespace
