/*
 * Tests how StyleHeader reads a semicolon-separated header line: offsets, paper values and the
 * fitting flag. It also checks how the header rebuilds itself as a Ver1.2 line, and how
 * StyleUpgrade turns Ver1.0 item lines into Ver1.1 ones. A field only counts when a ";" ends it.
 */
#include "style/StyleHeader.h"
#include "style/StyleUpgrade.h"
#include "text/ConversionError.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleHeader, ReadsOffsetsAndPaperFromFieldsFollowedBySemicolons)
{
    // Fields are counted from 1: the offsets are fields 3 and 4, paper size 5, landscape 6 and
    // paper source 9.
    const struct
    {
        const char *line;
        const char *offsetX, *offsetY;
        int paperSize;
        bool landscape;
        int paperSource;
    } cases[] = {
        {"header;Ver1.1;0;0;0;0;401;100;", "0", "0", 0, false, 0},
        {"header;Ver1.2;2;-3;9;1;450;110;7;0;;", "2", "-3", 9, true, 7},
        {"header;Ver1.2;2.9;-1.5;9;0;450;110;0;0;;", "2.9", "-1.5", 9, false, 0},
        // To the tenth the offset fields show, cut toward zero.
        {"header;Ver1.2;2.95;-1.55;9;0;450;110;0;0;;", "2.9", "-1.5", 9, false, 0},
        {"header;Ver1.2;1.5;x;9;2;450;110;y;0;;", "1.5", "0", 9, false, 0},
        // Field 9 without its ";" is not found.
        {"header;Ver1.2;4;5;9;1;401;100;7", "4", "5", 9, true, 0},
    };
    for (const auto &c : cases) {
        const StyleHeader header = StyleHeader::read(QString::fromUtf8(c.line));
        EXPECT_EQ(header.offsetX, Fixed4::parse(QString::fromUtf8(c.offsetX))) << c.line;
        EXPECT_EQ(header.offsetY, Fixed4::parse(QString::fromUtf8(c.offsetY))) << c.line;
        EXPECT_EQ(header.paperSize, c.paperSize) << c.line;
        EXPECT_EQ(header.landscape, c.landscape) << c.line;
        EXPECT_EQ(header.paperSource, c.paperSource) << c.line;
    }
    // newStyleLine is a Ver1.1 header.
    EXPECT_EQ(StyleHeader::read(StyleHeader::newStyleLine()).version, QStringLiteral("Ver1.1"));
}

TEST(StyleHeader, FittingIsField10AndTravelsWithTheRebuiltHeader)
{
    const struct
    {
        const char *line;
        bool fits;
    } cases[] = {
        {"header;Ver1.2;0;0;9;1;401;110;0;1;;", true},
        {"header;Ver1.2;0;0;9;1;401;110;0;0;;", false},
        {"header;Ver1.1;0;0;0;0;401;100;", false},
        // Without its ";" the field is not found.
        {"header;Ver1.2;0;0;9;1;401;110;0;1", false},
        {"0;5;0;0;char;10;20;10;20;0;0;0;0;ＭＳ 明朝;12;;1;0;0;abc;0;0;", false},
    };
    // An item line is never fitting, even though some of its fields read 1.
    for (const auto &c : cases)
        EXPECT_EQ(StyleHeader::fitsTexts(QString::fromUtf8(c.line)), c.fits) << c.line;

    StyleHeader header = StyleHeader::read(QStringLiteral("header;Ver1.2;0;0;9;1;401;110;0;1;;"));
    EXPECT_TRUE(header.fitTexts);
    // line() takes the offsets and fields 7 and 8 from its arguments, and writes field 10 from
    // fitTexts, so clearing the flag changes the output.
    EXPECT_EQ(header.line(QStringLiteral("1"), QStringLiteral("2"), 401, 110),
              QStringLiteral("header;Ver1.2;1;2;9;1;401;110;0;1;;"));
    header.fitTexts = false;
    EXPECT_EQ(header.line(QStringLiteral("1"), QStringLiteral("2"), 401, 110),
              QStringLiteral("header;Ver1.2;1;2;9;1;401;110;0;0;;"));
}

TEST(StyleHeader, PaperSizeMustBeAnInteger)
{
    // Paper size is read strictly. An item line (field 5 is "char"), a "9" with no ";", an empty
    // field, an empty string and a lone "header" all throw.
    for (const char *line : {"0;5;0;0;char;10;20;10;20;0;0;0;0;ＭＳ 明朝;12;;0;0;0;abc;0;0;",
                             "header;Ver1.1;0;0;9", "header;Ver1.1;0;0;;0;", "", "header"})
        EXPECT_THROW(StyleHeader::read(QString::fromUtf8(line)), ConversionError) << line;
}

TEST(StyleHeader, RebuiltLineCarriesThePaperValuesAndSaysVer12)
{
    const StyleHeader header =
        StyleHeader::read(QStringLiteral("header;Ver1.1;2;-3;9;1;450;110;7;"));
    // A nine-field Ver1.1 header is rebuilt as Ver1.2. It keeps paper 9, landscape 1 and source 7,
    // then adds fitting 0 and an empty last field.
    EXPECT_EQ(header.line(QStringLiteral("3"), QStringLiteral("-1.5"), 401, 110),
              QStringLiteral("header;Ver1.2;3;-1.5;9;1;401;110;7;0;;"));
    EXPECT_EQ(StyleHeader::read(StyleHeader::newStyleLine())
                  .line(QStringLiteral("0"), QStringLiteral("0"), 380, 90),
              QStringLiteral("header;Ver1.2;0;0;0;0;380;90;0;0;;"));
}

TEST(StyleUpgrade, Ver10TextItemsGainTheirFarCorner)
{
    QStringList lines{
        QStringLiteral("header;Ver1.0;1;2;9;0;401;100;"),
        QStringLiteral("0;0;0;0;line;10;20;110;20;2;実線;0;0;"),
        QStringLiteral("0;5;0;0;char;10;20;0;0;0;0;ＭＳ 明朝;12;;0;0;0;abc;0;0;"),
        QStringLiteral("0;7;0;0;data;30.5;40;0;0;0;0;ＭＳ 明朝;9;;1;0;0;;0;0;"),
    };
    // In Ver1.0 the char and data items have no far corner. The upgrade inserts a copy of X;Y
    // after the anchor (10;20 and 30.5;40), leaves the line item alone and raises the header to
    // Ver1.1.
    ASSERT_TRUE(StyleUpgrade::fromVer10(lines));
    EXPECT_EQ(lines,
              (QStringList{
                  QStringLiteral("header;Ver1.1;1;2;9;0;401;100;"),
                  QStringLiteral("0;0;0;0;line;10;20;110;20;2;実線;0;0;"),
                  QStringLiteral("0;5;0;0;char;10;20;10;20;0;0;0;0;ＭＳ 明朝;12;;0;0;0;abc;0;0;"),
                  QStringLiteral("0;7;0;0;data;30.5;40;30.5;40;0;0;0;0;ＭＳ 明朝;9;;1;0;0;;0;0;"),
              }));
}

TEST(StyleUpgrade, OtherVersionsAreLeftAlone)
{
    for (const char *header :
         {"header;Ver1.1;0;0;0;0;401;100;", "header;Ver1.2;0;0;0;0;401;100;0;0;;"}) {
        QStringList lines{
            QString::fromUtf8(header),
            QStringLiteral("0;5;0;0;char;10;20;0;0;0;0;ＭＳ 明朝;12;;0;0;0;abc;0;0;")};
        const QStringList before = lines;
        // The upgrade reports false and changes nothing when the header says Ver1.1 or Ver1.2.
        EXPECT_FALSE(StyleUpgrade::fromVer10(lines));
        EXPECT_EQ(lines, before);
    }
}

} // namespace
