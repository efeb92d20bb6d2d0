/*
 * Tests StyleRecord's per-field access rules and how ShapeItem, TextItem and ImageItem read their
 * fields from records. Most records come from the sample fixture. The tests check the lenient
 * readers (0 or a fallback on bad text) against the strict ones, which throw ConversionError.
 */
#include "style/ImageItem.h"
#include "style/ShapeItem.h"
#include "style/StyleRecord.h"
#include "style/TextItem.h"
#include "text/ConversionError.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Millimetres mm(const char *text) {
    return Millimetres::fromText(QString::fromUtf8(text));
}

// The lines of the sample style; line 0 is its header.
QStringList sampleLines() {
    return TextFile::readLines(QStringLiteral(ORVANEL_FIXTURES "/style/sample.sle")).lines;
}

TEST(StyleRecord, FieldsPastTheLastSemicolonFollowTheTakeRule) {
    const StyleRecord record(QStringLiteral("0;5;0;0;char;7"));
    // Only fields ended by ";" are counted, so the trailing "7" makes no sixth field.
    EXPECT_EQ(record.fieldCount(), 5);
    EXPECT_EQ(record.kind(), ItemKind::Char);
    // A last field without its ";" is seen in every further field as text...
    EXPECT_EQ(record.text(6), QStringLiteral("7"));
    EXPECT_EQ(record.text(20), QStringLiteral("7"));
    EXPECT_EQ(record.mm(9), Millimetres::fromWhole(7));
    // ...but an integer taken there is 0.
    EXPECT_EQ(record.takenInt(6), 0);
    EXPECT_EQ(record.takenInt(21), 0);

    // Field 1 "1" sets the frame mark. takenInt reads an empty field as 0, but "1.5" throws, and
    // strictInt throws on an empty field. intOr falls back to 9 on "x", and colour reads "1.5" as
    // 0.
    const StyleRecord flags(QStringLiteral("1;x;;1.5;"));
    EXPECT_TRUE(flags.frameMark());
    EXPECT_EQ(flags.takenInt(3), 0);
    EXPECT_THROW(flags.takenInt(4), ConversionError);
    EXPECT_THROW(flags.strictInt(3), ConversionError);
    EXPECT_EQ(flags.intOr(2, 9), 9);
    EXPECT_EQ(flags.colour(4), 0);
    // With no text after the last ";", a field past the end reads empty.
    EXPECT_EQ(flags.text(9), QString());
}

TEST(StyleItems, ShapesReadTheirKindsFields) {
    const QStringList lines = sampleLines();
    ASSERT_EQ(lines.size(), 12);

    const ShapeItem line = ShapeItem::read(StyleRecord(lines[1]));
    EXPECT_EQ(line.kind, ItemKind::Line);
    EXPECT_EQ(line.x2, mm("110.5"));
    EXPECT_EQ(line.penWidth, 2);
    EXPECT_EQ(line.penStyle, PenStyle::Dash);
    EXPECT_EQ(line.penColour, 255);
    EXPECT_FALSE(line.brushStyle.has_value());
    EXPECT_FALSE(line.noPrint);

    EXPECT_TRUE(ShapeItem::read(StyleRecord(lines[2])).noPrint);

    const ShapeItem rrect = ShapeItem::read(StyleRecord(lines[3]));
    EXPECT_EQ(rrect.cornerWidth, 3);
    EXPECT_EQ(rrect.cornerHeight, 2);
    EXPECT_EQ(rrect.penWidth, 1);
    EXPECT_EQ(rrect.penStyle, PenStyle::Dot);
    EXPECT_EQ(rrect.penColour, 16711680);
    EXPECT_EQ(rrect.brushStyle, BrushStyle::DiagCross);
    EXPECT_EQ(rrect.brushColour, 65280);

    const ShapeItem ellipse = ShapeItem::read(StyleRecord(lines[4]));
    EXPECT_EQ(ellipse.brushStyle, BrushStyle::Clear);
    EXPECT_EQ(ellipse.brushColour, 12632256);

    const ShapeItem chord = ShapeItem::read(StyleRecord(lines[6]));
    EXPECT_EQ(chord.kind, ItemKind::Chord);
    EXPECT_EQ(std::tuple(chord.startX, chord.startY, chord.endX, chord.endY),
              std::tuple(115, 50, 300, 250));
    EXPECT_EQ(chord.brushStyle, BrushStyle::Horizontal);
    EXPECT_TRUE(chord.noPrint);

    const ShapeItem fill = ShapeItem::read(StyleRecord(lines[7]));
    EXPECT_TRUE(fill.frame);
    EXPECT_EQ(fill.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(fill.penColour, 128);
    // Fields a fill leaves out read as empty optionals, not as 0.
    EXPECT_FALSE(fill.penWidth.has_value());
    EXPECT_FALSE(fill.brushColour.has_value());

    // Kind comes from the record's own fields, so a header-kind record is found even though it is
    // not the first line.
    EXPECT_EQ(StyleRecord(lines[8]).kind(), ItemKind::Header);
}

TEST(StyleItems, TextItemsReadAllTwentyTwoFields) {
    const QStringList lines = sampleLines();
    const TextItem text = TextItem::read(StyleRecord(lines[10]));
    EXPECT_EQ(std::tuple(text.x, text.y, text.x2, text.y2),
              std::tuple(mm("12.5"), mm("30"), mm("40"), mm("35")));
    EXPECT_TRUE(text.hasShadow());
    EXPECT_EQ(text.secondColour, 8421504);
    EXPECT_EQ(text.fontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(text.fontSize, 12);
    EXPECT_EQ(text.decoration, FontDecoration::Bold);
    EXPECT_EQ(text.drawnMode(), WritingMode::Horizontal);
    EXPECT_EQ(text.colour, 255);
    EXPECT_EQ(text.text, QStringLiteral("東京都～〇髙①"));
    EXPECT_FALSE(text.noPrint);
    EXPECT_EQ(text.maxLength, 20);

    const TextItem vertical = TextItem::read(StyleRecord(lines[11]));
    EXPECT_EQ(vertical.drawnMode(), WritingMode::Vertical);
    EXPECT_EQ(vertical.pitch, mm("-4.5"));
    EXPECT_TRUE(vertical.noPrint);
    EXPECT_FALSE(vertical.hasShadow());
}

TEST(StyleItems, WritingModeFallsBackToVerticalAndRotationWins) {
    const struct {
        int mode;
        int rotation;
        WritingMode drawn;
    } cases[] = {
        {0, 0, WritingMode::Horizontal}, {1, 0, WritingMode::Vertical},
        {2, 0, WritingMode::BoldFill},   {3, 0, WritingMode::Gradient},
        {4, 0, WritingMode::Rotated},    {7, 0, WritingMode::Vertical},
        {-1, 0, WritingMode::Vertical},  {0, 90, WritingMode::Rotated},
        {2, -45, WritingMode::Rotated},
    };
    for (const auto &c : cases) {
        TextItem item;
        item.writingMode = c.mode;
        item.rotation = c.rotation;
        EXPECT_EQ(item.drawnMode(), c.drawn) << c.mode << " " << c.rotation;
    }
}

TEST(StyleItems, NumbersThatAreNotNumbersAreConversionErrors) {
    const char *bad[] = {
        "0;5;0;0;char;;30;40;35;0;0;0;0;ＭＳ 明朝;12;;0;0;0;x;0;0;",     // empty X
        "0;5;0;0;char;10;30;abc;35;0;0;0;0;ＭＳ 明朝;12;;0;0;0;x;0;0;",  // far corner
        "0;5;0;0;char;10;30;40;35;0;0;0;0;ＭＳ 明朝;12pt;;0;0;0;x;0;0;", // size
        "0;5;0;0;char;10;30;40;35;0;0;0;0;ＭＳ 明朝;12;;0;0;0;x;yes;0;", // no-print
    };
    for (const char *line : bad)
        EXPECT_THROW(TextItem::read(StyleRecord(QString::fromUtf8(line))), ConversionError) << line;
    // A pen width of 1.5 is not an integer, so the line shape fails to read.
    EXPECT_THROW(ShapeItem::read(StyleRecord(QStringLiteral("0;0;0;0;line;1;2;3;4;1.5;実線;0;0;"))),
                 ConversionError);
    // Colours and rotation are lenient.
    const TextItem lenient = TextItem::read(StyleRecord(
        QStringLiteral("0;5;0;0;char;10;30;40;35;0;0;x;red;ＭＳ 明朝;12;;0;0;;x;0;0;")));
    EXPECT_EQ(std::tuple(lenient.rotation, lenient.secondColour, lenient.colour),
              std::tuple(0, 0, 0));
}

TEST(StyleItems, ImagesStayOffThePrinterUnlessFlaggedAndFallBackToTheStyleFolder) {
    const ImageItem image = ImageItem::read(StyleRecord(sampleLines()[9]));
    EXPECT_TRUE(image.frame);
    EXPECT_EQ(image.sizing, 1);
    EXPECT_FALSE(image.noPrint);
    // Each of "", "x" and "1" in field 14 keeps the image off the printer.
    for (const char *flag : {"", "x", "1"}) {
        const QString line =
            QStringLiteral("0;0;0;0;image;1;2;3;4;0;0;0;a.bmp;%1;").arg(QString::fromUtf8(flag));
        EXPECT_TRUE(ImageItem::read(StyleRecord(line)).noPrint) << flag;
    }

    QTemporaryDir styleFolder;
    QFile logo(QDir(styleFolder.path()).filePath(QStringLiteral("logo.bmp")));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.close();
    // The sample image's file is found in the given style folder. An item with no file resolves to
    // an empty string.
    EXPECT_EQ(image.resolvedFile(styleFolder.path()), logo.fileName());
    EXPECT_EQ(ImageItem{}.resolvedFile(styleFolder.path()), QString());
    ImageItem elsewhere;
    elsewhere.file = QStringLiteral("/nonexistent/other.bmp");
    // An absolute path that does not exist, with no file of that name in the style folder, also
    // resolves to an empty string.
    EXPECT_EQ(elsewhere.resolvedFile(styleFolder.path()), QString());
    elsewhere.file = logo.fileName();
    // An existing absolute path is returned as it is, even when the style folder does not exist.
    EXPECT_EQ(elsewhere.resolvedFile(QStringLiteral("/nonexistent")), logo.fileName());
}

} // namespace
