/*
 * Checks two pure helpers: splitting text into whole characters, with prefix cuts that keep
 * surrogate pairs together, and mapping style names to brush, pen and decoration values. The name
 * lookups match exactly, and the unrecognized names tried here all fall back to the solid default.
 */
#include "render/CanvasStyles.h"
#include "render/TextCharacters.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCharacters, SurrogatePairIsOneCharacterAndIsNeverSplit)
{
    // "𠮷" lies outside the Basic Multilingual Plane, so these three characters take four UTF-16
    // units: one for "a", two for the pair and one for "b".
    const QString text = QString::fromUtf8("a𠮷b");
    EXPECT_EQ(textCharacters(text),
              (QStringList{QStringLiteral("a"), QString::fromUtf8("𠮷"), QStringLiteral("b")}));
    EXPECT_EQ(leadingUnits(text, 1), QStringLiteral("a"));
    // A limit of 2 would end halfway through the pair, so the cut backs off to the last whole
    // character and leaves just "a". A limit of 3 reaches past the pair.
    EXPECT_EQ(leadingUnits(text, 2), QStringLiteral("a"));
    EXPECT_EQ(leadingUnits(text, 3), QString::fromUtf8("a𠮷"));
    // A limit beyond the text's length returns the whole text instead of failing.
    EXPECT_EQ(leadingUnits(text, 99), text);
    // A lone half is still a character of its own.
    EXPECT_EQ(textCharacters(QString(QChar(0xD842))).size(), 1);
}

TEST(CanvasStyles, BrushAcceptsEnglishAndJapaneseNames)
{
    const struct
    {
        const char *english;
        const char *japanese;
        BrushKind kind;
    } cases[] = {
        {"SolidBrush", "塗潰", BrushKind::Solid},
        {"ClearBrush", "枠", BrushKind::Clear},
        {"HorizontalBrush", "水平", BrushKind::Horizontal},
        {"VerticalBrush", "垂直", BrushKind::Vertical},
        {"FDiagonalBrush", "右斜線", BrushKind::RisingDiagonal},
        {"BDiagonalBrush", "左斜線", BrushKind::FallingDiagonal},
        {"CrossBrush", "垂直十字", BrushKind::Cross},
        {"DiagCrossBrush", "斜十字", BrushKind::DiagonalCross},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(brushKindFromName(QString::fromUtf8(c.english)), c.kind) << c.english;
        EXPECT_EQ(brushKindFromName(QString::fromUtf8(c.japanese)), c.kind) << c.japanese;
    }
    // Matching is exact. A lowercase spelling, a trailing space, a short form or an empty name
    // each yields Solid rather than an error.
    for (const char *unknown : {"", "clearbrush", "枠 ", "Clear"})
        EXPECT_EQ(brushKindFromName(QString::fromUtf8(unknown)), BrushKind::Solid) << unknown;
}

TEST(CanvasStyles, PenAndDecorationNamesMatchExactly)
{
    EXPECT_EQ(penKindFromName(QStringLiteral("破線")), PenKind::Dash);
    EXPECT_EQ(penKindFromName(QStringLiteral("点線")), PenKind::Dot);
    EXPECT_EQ(penKindFromName(QStringLiteral("一点鎖線")), PenKind::DashDot);
    EXPECT_EQ(penKindFromName(QStringLiteral("二点鎖線")), PenKind::DashDotDot);
    EXPECT_EQ(penKindFromName(QStringLiteral("立体線")), PenKind::InsideFrame);
    // A trailing space defeats even a known name, so both padded names fall back to Solid.
    EXPECT_EQ(penKindFromName(QStringLiteral("破線 ")), PenKind::Solid);
    EXPECT_EQ(penKindFromName(QStringLiteral("実線 ")), PenKind::Solid);
    EXPECT_TRUE(decorationFromName(QStringLiteral("太字斜体")).bold);
    EXPECT_TRUE(decorationFromName(QStringLiteral("太字斜体")).italic);
    EXPECT_FALSE(decorationFromName(QStringLiteral("斜体")).bold);
    // A padded decoration name likewise sets no flag.
    EXPECT_FALSE(decorationFromName(QStringLiteral("太字 ")).bold);
}

} // namespace
