/*
 * Checks how the renderer turns style lines into pixels for shape items. It covers where items
 * land for a given resolution and form offset, how thick and broken pens draw, which end pixels
 * lines and rectangles leave out, and how brushes, hatches, round corners, chords and arcs fill.
 * It also covers how the no-print flag, bad numbers, unknown kinds and empty lines steer the item
 * loop. Each test sets up a RenderHarness and its options, then compares the image from preview or
 * print against exact pixels, ink bounds or another rendered image. Some tests reuse one harness
 * on purpose, because brush colour and no-print state carry from one pass to the next.
 */
#include "RenderHarness.h"

#include "text/ConversionError.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Item colours put red in the low byte, so an item colour of 255 renders as Red and 16711680 as
// Blue; the expectations below rely on this.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Where an item lands: one-pixel dashed rectangle sides show the top-left corner.
struct PositionCase
{
    const char *name;
    bool printing;
    // Dots per inch given to preview or print; pixels per millimetre are resolution / 25.4, so 105
    // gives 4.1339 and 600 gives 23.622.
    int resolution;
    // Form offsets in millimetres as text; only tenths count and the cut goes toward zero, so 1.99
    // acts as 1.9 and -1.55 as -1.5.
    const char *offsetX;
    const char *offsetY;
    // Whether the preview applies the offsets as well; the print cases shift by them with this
    // left false.
    bool offsetOnPreview;
    QPoint expected;
};
// Lets gtest show the case name in failure messages instead of the raw struct.
void PrintTo(const PositionCase &c, std::ostream *os)
{
    *os << c.name;
}

class DevicePosition : public ::testing::TestWithParam<PositionCase>
{};
TEST_P(DevicePosition, MillimetresToPixelsWithOffset)
{
    const PositionCase &c = GetParam();
    RenderHarness harness;
    harness.options.formOffsetX = Fixed4::parse(QString::fromUtf8(c.offsetX));
    harness.options.formOffsetY = Fixed4::parse(QString::fromUtf8(c.offsetY));
    harness.options.formOffsetOnPreview = c.offsetOnPreview;
    const QStringList items{rectItem("10.0", "10", "30", "30", "5", "破線")};
    const QImage image = c.printing ? harness.print(items, c.resolution, {800, 800})
                                    : harness.preview(items, c.resolution, {800, 800});
    // Print with offsets 3 and 2 gives (10 + 3) × 23.622 = 307.09 and (10 + 2) × 23.622 = 283.46,
    // cut to (307, 283).
    EXPECT_EQ(inkBounds(image).topLeft(), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicePosition,
    ::testing::Values(
        // sx = 4.1339: trunc(41.339).
        PositionCase{"zoom 110 on 96 dpi", false, 105, "0", "0", false, {41, 41}},
        // sx = 23.6220: trunc(236.22).
        PositionCase{"600 dpi printer", true, 600, "0", "0", false, {236, 236}},
        PositionCase{"preview ignores offsets", false, 105, "3", "2", false, {41, 41}},
        PositionCase{"preview applies offsets when asked", false, 105, "3", "2", true, {53, 49}},
        PositionCase{"print shifts 3 right and 2 down", true, 600, "3", "2", false, {307, 283}},
        // trunc(12.9 × 23.622) = 304, trunc(11.9 × 23.622) = 281.
        PositionCase{"tenths of the offset", true, 600, "2.9", "1.99", false, {304, 281}},
        // trunc(7.1 × 23.622) = 167, trunc(8.5 × 23.622) = 200.
        PositionCase{"negative offsets cut toward zero to the tenth",
                     true,
                     600,
                     "-2.9",
                     "-1.55",
                     false,
                     {167, 200}},
        // trunc(12.9 × 4.1339) = 53, trunc(8.5 × 4.1339) = 35.
        PositionCase{
            "tenths on the preview when asked", false, 105, "2.9", "-1.5", true, {53, 35}}));

// At 10 pixels a millimetre the mark at 10 mm lands on pixel 100 before the header item and on 130
// after it, so the 3 mm offset starts at the header and reaches the preview without
// formOffsetOnPreview being set here.
TEST(DevicePosition, HeaderItemAppliesTheOffsetToLaterItemsOnEveryTarget)
{
    RenderHarness harness;
    harness.options.formOffsetX = Fixed4::fromInt(3);
    const QString mark = lineItem("10", "10", "10", "12");
    const QImage image = harness.preview({mark, QStringLiteral("0;0;0;0;header;"), mark});
    EXPECT_EQ(image.pixel(100, 100), Black);
    EXPECT_EQ(image.pixel(130, 100), Black);
}

struct PenCase
{
    const char *name;
    bool printing;
    const char *width;
    const char *pen;
    int pixels;
};
void PrintTo(const PenCase &c, std::ostream *os)
{
    *os << c.name;
}

class PenWidth : public ::testing::TestWithParam<PenCase>
{};
TEST_P(PenWidth, FollowsThePreviewResolutionOnEveryTarget)
{
    const PenCase &c = GetParam();
    RenderHarness harness; // preview resolution Sx = 105
    const QStringList items{lineItem("1", "5", "20", "5", c.width, c.pen)};
    // Widths are set against the 105 dpi preview, so one width gives more pixels on the 600 dpi
    // print: width 3 draws 2 pixels on the preview and 5 on the printer.
    const QImage image = c.printing ? harness.print(items, 600) : harness.preview(items, 105);
    // A column through the start of the line, where every pen style has ink.
    const QRect ink = inkBounds(image, QRect(inkBounds(image).left(), 0, 1, image.height()));
    // The column's ink height is the pen's thickness in pixels.
    EXPECT_EQ(ink.height(), c.pixels);
}
// Every broken style stays one pixel thick at width 5 on both targets, a negative width draws like
// width 0, and the inside-frame style draws as a full-width solid pen.
INSTANTIATE_TEST_SUITE_P(Cases, PenWidth,
                         ::testing::Values(PenCase{"width 0 on the preview", false, "0", "実線", 1},
                                           PenCase{"width 0 on the printer", true, "0", "実線", 3},
                                           PenCase{"width 3 on the preview", false, "3", "実線", 2},
                                           PenCase{"width 3 on the printer", true, "3", "実線", 5},
                                           PenCase{"negative width", false, "-9", "実線", 1},
                                           PenCase{"dash on the preview", false, "5", "破線", 1},
                                           PenCase{"dash on the printer", true, "5", "破線", 1},
                                           PenCase{"dot", true, "5", "点線", 1},
                                           PenCase{"dash-dot", true, "5", "一点鎖線", 1},
                                           PenCase{"dash-dot-dot", true, "5", "二点鎖線", 1},
                                           PenCase{"inside frame is solid", true, "3", "立体線",
                                                   5}));

TEST(LineItems, LeaveOutTheirEndPixel)
{
    RenderHarness harness;
    const QImage image = harness.preview(
        {lineItem("1", "1", "3", "1"), rectItem("1", "3", "3", "4", "0", "実線", "255")});
    // The line from 1 mm to 3 mm covers pixels 10 to 29, 20 wide; pixel 30, its end, stays blank.
    EXPECT_EQ(inkBounds(image, QRect(0, 0, 100, 15)), QRect(10, 10, 20, 1));
    // A rectangle is four lines, so its far corner stays blank.
    EXPECT_EQ(inkBounds(image, QRect(0, 15, 100, 100)), QRect(10, 30, 21, 11));
    // The right side and the bottom side would each have ended here, so neither draws it.
    EXPECT_EQ(image.pixel(30, 40), White);
    EXPECT_EQ(image.pixel(29, 40), Red);
    EXPECT_EQ(image.pixel(30, 39), Red);
    // Inside the rectangle stays white, so this item draws only its outline.
    EXPECT_EQ(image.pixel(20, 35), White);
}

TEST(LineItems, BrokenPensLeaveGapsOverWhatIsBelow)
{
    RenderHarness harness;
    const QImage image =
        harness.preview({fillRectItem("0", "0", "10", "10"), // white over white, then a red area
                         ellipseItem("0", "0", "20", "20", "塗潰", "255"),
                         lineItem("2", "10", "18", "10", "0", "点線")});
    // Dots of three pixels; the shape reset leaves a solid white brush, whose
    // colour fills the gaps.
    EXPECT_EQ(image.pixel(20, 100), Black);
    EXPECT_EQ(image.pixel(22, 100), Black);
    // Pixel 23 lies inside the red ellipse, so White here shows the gap is painted with the brush
    // colour rather than skipped.
    EXPECT_EQ(image.pixel(23, 100), White);
    EXPECT_EQ(image.pixel(26, 100), Black);
}

TEST(ShapeItems, ClearBrushWithAColourFillsSolid)
{
    RenderHarness harness;
    // The box 1–5 × 1–4 mm covers pixels 10–49 × 10–39, 40 by 30, and the 枠 brush with colour 255
    // fills it solid red.
    const QImage image = harness.preview({ellipseItem("1", "1", "5", "4", "枠", "255")});
    EXPECT_EQ(inkBounds(image), QRect(10, 10, 40, 30));
    EXPECT_EQ(image.pixel(30, 25), Red);
    EXPECT_EQ(image.pixel(10, 25), Black);
    EXPECT_EQ(image.pixel(49, 25), Black);
    // The box corner lies outside the curve, so it stays blank.
    EXPECT_EQ(image.pixel(10, 10), White);
}

TEST(ShapeItems, BrushNamesInEitherLanguageFillAlike)
{
    RenderHarness harness;
    // Each Japanese brush name must render exactly the image of its English counterpart.
    EXPECT_EQ(harness.preview({ellipseItem("1", "1", "5", "4", "塗潰", "65280")}),
              harness.preview({ellipseItem("1", "1", "5", "4", "SolidBrush", "65280")}));
    EXPECT_EQ(harness.preview({ellipseItem("1", "1", "5", "4", "右斜線", "65280")}),
              harness.preview({ellipseItem("1", "1", "5", "4", "FDiagonalBrush", "65280")}));
}

class Hatch : public ::testing::TestWithParam<std::pair<const char *, int>>
{};
TEST_P(Hatch, DiagonalsRunTheNamedWay)
{
    // Each ink pixel inside the area continues on the diagonal named by the brush.
    const auto [name, rise] = GetParam();
    RenderHarness harness;
    // The brush name goes into the round rectangle's brush field, with fill colour 255 and square
    // corners.
    const QImage image =
        harness.preview({QStringLiteral("0;0;0;0;rrect;1;1;5;5;0;0;0;実線;0;%1;255;0;")
                             .arg(QString::fromUtf8(name))});
    // Only pixels 15–44 are scanned, well inside the 10–49 outline, so black pen pixels never
    // enter the check.
    int checked = 0;
    for (int y = 15; y < 45; ++y)
        for (int x = 15; x < 45; ++x)
            if (image.pixel(x, y) == Red) {
                // With rise 1 a red pixel at (20, 30) needs red at (21, 29); with rise -1 it needs
                // red at (21, 31).
                EXPECT_EQ(image.pixel(x + 1, y - rise), Red) << x << "," << y;
                ++checked;
            }
    // Requires more than 50 hits so that an unfilled shape cannot pass with nothing checked.
    EXPECT_GT(checked, 50);
    EXPECT_EQ(image.pixel(5, 5), White);
}
INSTANTIATE_TEST_SUITE_P(Cases, Hatch,
                         ::testing::Values(std::pair{"右斜線", 1},
                                           std::pair{"BDiagonalBrush", -1}));

TEST(ShapeItems, RoundRectCornersAndInsideFramePens)
{
    RenderHarness harness;
    // The corner size fills both corner fields; width and pen select the outline.
    const auto roundRect = [](const char *corner, const char *width, const char *pen) {
        return QStringLiteral("0;0;0;0;rrect;1;1;5;5;%1;%1;%2;%3;0;塗潰;255;0;")
            .arg(corner, width, QString::fromUtf8(pen));
    };
    // Corner ellipses of 2 mm: 20 pixels across, so the corner pixel stays blank.
    const QImage rounded = harness.preview({roundRect("2", "0", "実線")});
    EXPECT_EQ(rounded.pixel(10, 10), White);
    EXPECT_EQ(rounded.pixel(30, 10), Black);
    // The centre shows the solid red fill inside the black outline.
    EXPECT_EQ(rounded.pixel(30, 30), Red);
    // With corner size 0 the corner pixel is part of the outline.
    EXPECT_EQ(harness.preview({roundRect("0", "0", "実線")}).pixel(10, 10), Black);

    // A 5-pixel printer pen straddles the outline, unless it is kept inside.
    EXPECT_EQ(inkBounds(harness.print({roundRect("0", "3", "実線")})), QRect(8, 8, 44, 44));
    EXPECT_EQ(inkBounds(harness.print({roundRect("0", "3", "立体線")})), QRect(10, 10, 40, 40));
}

TEST(ShapeItems, ChordIsFilledAndArcIsOnlyTheCurve)
{
    // Circle (10,10)-(50,50); start ray to the right through 5 mm, 3 mm; end ray
    // to the left through pixel (0, 30): counter-clockwise over the top.
    RenderHarness harness;
    const auto item = [](const char *kind, const char *end) {
        return QStringLiteral("0;0;0;0;%1;1;1;5;5;5;3;%2;0;実線;0;塗潰;255;0;").arg(kind, end);
    };
    // Pixel (30, 20) lies inside the top segment and (30, 40) below the chord line; no outline is
    // drawn at the bottom (30, 49).
    const QImage chord = harness.preview({item("Chord", "0;30")});
    EXPECT_EQ(chord.pixel(30, 20), Red);
    EXPECT_EQ(chord.pixel(30, 10), Black);
    EXPECT_EQ(chord.pixel(30, 40), White);
    EXPECT_EQ(chord.pixel(30, 49), White);

    // The arc neither fills nor draws the chord line, but keeps the top curve at (30, 10).
    const QImage arc = harness.preview({item("Arc", "0;30")});
    EXPECT_EQ(arc.pixel(30, 20), White);
    EXPECT_EQ(arc.pixel(30, 10), Black);
    EXPECT_EQ(arc.pixel(30, 49), White);

    // Start and end on one ray: the whole ellipse, pixel for pixel the outline
    // of an Ellipse item (filled white, so only its outline shows).
    EXPECT_EQ(harness.preview({item("Arc", "60;30")}),
              harness.preview({ellipseItem("1", "1", "5", "5", "塗潰", "16777215")}));
}

TEST(FillRect, BlanksWithTheBrushLeftBehindAndDrawsItsFrame)
{
    RenderHarness harness;
    // The filled red ellipse covers 0–80 pixels and leaves a white brush behind for the next item.
    const QString redArea = ellipseItem("0", "0", "8", "8", "塗潰", "255");
    // The frame colour 16711680 draws the blue frame around the 20–50 area.
    const QImage image =
        harness.preview({redArea, fillRectItem("2", "2", "5", "5", "塗潰", "1", "16711680")});
    // The shape before it left a white brush.
    EXPECT_EQ(image.pixel(30, 30), White);
    // Pixel 55 is outside the area, so the red ellipse shows.
    EXPECT_EQ(image.pixel(55, 30), Red);
    EXPECT_EQ(image.pixel(20, 20), Blue);
    EXPECT_EQ(image.pixel(50, 30), Blue);
    EXPECT_EQ(image.pixel(49, 20), Blue);
    // The far corner stays red, as with rectangles, where both frame sides stop short.
    EXPECT_EQ(image.pixel(50, 50), Red);

    // Right and bottom edges excluded; a clear brush fills nothing.
    const QImage unframed = harness.preview(
        {redArea, fillRectItem("2", "2", "5", "5"), fillRectItem("6", "2", "7", "3", "枠")});
    // Without a frame the blank covers 20–49; its right and bottom edges at 50 keep the red below.
    EXPECT_EQ(unframed.pixel(49, 49), White);
    EXPECT_EQ(unframed.pixel(50, 40), Red);
    EXPECT_EQ(unframed.pixel(40, 50), Red);
    // The 枠 brush leaves its 60–70 area untouched.
    EXPECT_EQ(unframed.pixel(65, 25), Red);
}

TEST(CanvasState, GradientColourCarriesIntoTheNextPassOnTheSameSurface)
{
    RenderHarness harness;
    TextLine gradient;
    gradient.mode = "3";
    gradient.colour = "255";
    gradient.secondColour = "16711680";
    gradient.text = "■";
    const QString fill = fillRectItem("40", "40", "45", "45");
    // This pass ends with the gradient's blue in the brush of the harness canvas.
    harness.preview({gradient.line()});
    // The fill covers pixels 400–449 and blanks them with the brush the previous pass left.
    EXPECT_EQ(harness.preview({fill}).pixel(420, 420), Blue);

    RenderHarness fresh;
    // A new harness starts with a white brush.
    EXPECT_EQ(fresh.preview({fill}).pixel(420, 420), White);
}

TEST(NoPrint, ItemsMarkedOneStayOffThePrinter)
{
    struct Case
    {
        const char *flag;
        bool printed;
    } cases[] = {{"1;", false},
                 {"0;", true},
                 {"2;", true},
                 {";", true},
                 // The cursor does not read a last field without its ";".
                 {"1", true}};
    // A new harness for each case keeps state from one flag out of the next.
    for (const Case &c : cases) {
        RenderHarness harness;
        const QStringList items{lineItem("2", "2", "2", "8", "0", "実線", "0", c.flag)};
        // Every flag value still draws on the preview; only printing looks at it.
        EXPECT_GT(inkCount(harness.preview(items)), 0) << c.flag;
        EXPECT_EQ(inkCount(harness.print(items)) > 0, c.printed) << c.flag;
    }
}

class BadNumber : public ::testing::TestWithParam<QString>
{};
// A header, a good line at 1 mm, the bad item, then a line at 3 mm, drawn at 254 dpi (10 pixels a
// millimetre) straight onto a painter.
TEST_P(BadNumber, StopsThePassAndKeepsWhatWasDrawn)
{
    RenderHarness harness;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    harness.options.styleLines = {QStringLiteral("header;Ver1.2;0;0;9;0;401;110;7;0;;"),
                                  lineItem("1", "1", "1", "5"), GetParam(),
                                  lineItem("3", "1", "3", "5")};
    const Fixed4 dpi = Fixed4::fromInt(254);
    EXPECT_THROW(
        harness.renderer.drawStyle(harness.canvas, painter, false, dpi, dpi, harness.options),
        ConversionError);
    // Ends the painter before its pixels are read.
    painter.end();
    // The line at pixel 10 came before the bad item and is drawn; the pass stopped before the line
    // at pixel 30.
    EXPECT_EQ(image.pixel(10, 20), Black);
    EXPECT_EQ(image.pixel(30, 20), White);
}
// Each value has a field that cannot be read as the number it needs: letters, empty text, a
// fraction where a whole number is read, a unit suffix, or values whose arithmetic would leave the
// range.
INSTANTIATE_TEST_SUITE_P(Cases, BadNumber,
                         ::testing::Values(
                             lineItem("abc", "1", "1", "5"), lineItem("", "1", "1", "5"),
                             lineItem("1", "1", "1", "5", "1.5"), lineItem("1", "1", "1", "5", ""),
                             lineItem("1", "1", "1", "5", "0", "実線", "0", "x;"),
                             QStringLiteral("0;0;0;0;Arc;1;1;5;5;5.5;3;0;30;0;実線;0;塗潰;255;0;"),
                             QStringLiteral("0;0;0;0;image;1;1;x;1;1;0;0;a.png;0;"),
                             [] {
                                 TextLine t;
                                 t.size = "10pt";
                                 return t.line();
                             }(),
                             [] {
                                 TextLine t;
                                 t.mode = "1.5";
                                 return t.line();
                             }(),
                             [] {
                                 TextLine t;
                                 t.pitch = "";
                                 return t.line();
                             }(),
                             // A pitch too large to step through the text.
                             [] {
                                 TextLine t;
                                 t.pitch = "-99999999999999";
                                 t.text = "ABCDEFGHIJ";
                                 return t.line();
                             }(),
                             // Positions and pitches beyond any paper, which once
                             // overflowed the pixel and millimetre arithmetic.
                             lineItem("99999999999999", "1", "1", "5"),
                             fillRectItem("-99999999999999", "1", "99999999999999", "5"),
                             QStringLiteral("0;0;0;0;Arc;-99999999999999;1;99999999999999;5;5;3;0;"
                                            "30;0;実線;0;塗潰;255;0;"),
                             QStringLiteral("1;0;0;0;image;99999999999999;1;99999999999999;1;1;"
                                            "0;0;a.png;0;"),
                             [] {
                                 TextLine t;
                                 t.x = "99999999999999";
                                 t.shadowX = "99999999999999";
                                 t.mode = "2";
                                 return t.line();
                             }(),
                             [] {
                                 TextLine t;
                                 t.y = "-99999999999999";
                                 t.mode = "1";
                                 t.pitch = "99999999999999";
                                 t.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
                                 return t.line();
                             }()));

TEST(ItemLoop, LenientFieldsUnknownKindsAndTheFirstEmptyLine)
{
    RenderHarness harness;
    // The 太線 pen and the colour red fall back and still draw the black line at pixel 10; the Line
    // kind draws nothing at 30; the empty line ends the loop, so the line at 5 mm never reaches
    // pixel 50.
    const QImage image = harness.preview({
        // Colours and names that are not numbers or known names fall back.
        lineItem("1", "1", "1", "5", "0", "太線", "red"),
        QStringLiteral("0;0;0;0;Line;3;1;3;5;0;実線;0;0;"),
        QStringLiteral(""),
        lineItem("5", "1", "5", "5"),
    });
    EXPECT_EQ(image.pixel(10, 20), Black);
    EXPECT_EQ(image.pixel(30, 20), White);
    EXPECT_EQ(image.pixel(50, 20), White);
}

} // namespace

namespace {

// Print passes leave out the lines not to print without reading them again,
// but a line that changed is read again, whichever way it changed.
TEST(NoPrint, ALineThatChangedIsReadAgain)
{
    RenderHarness harness;
    const QString unprinted = lineItem("10", "10", "60", "10", "0", "実線", "0", "1;");
    QStringList items{unprinted};
    EXPECT_EQ(inkCount(harness.print(items)), 0);
    // A second print has to keep skipping the line when it is not read again.
    EXPECT_EQ(inkCount(harness.print(items)), 0);
    // Flag 0: the same position now prints.
    items[0] = lineItem("10", "10", "60", "10", "0", "実線", "0", "0;");
    EXPECT_GT(inkCount(harness.print(items)), 0);
    items[0] = unprinted;
    // Back to the first text: skipped again.
    EXPECT_EQ(inkCount(harness.print(items)), 0);
    // The same string changes in place, and the change still has to be noticed.
    items[0].replace(QStringLiteral(";1;"), QStringLiteral(";0;")); // edited in place
    EXPECT_GT(inkCount(harness.print(items)), 0);
}

} // namespace

namespace {

// A bad number names the form's line, and a NUL in it is shown, not left to
// cut the message short.
TEST(BadNumberMessage, NamesTheLineAndShowsControlCharacters)
{
    RenderHarness harness;
    // The NUL splits the second field between 1 and 5.
    const QString broken =
        QStringLiteral("0;0;0;0;line;1;1") + QChar(0) + QStringLiteral("5;1;5;0;実線;0;0;");
    try {
        harness.print({lineItem("1", "1", "1", "5"), broken});
        // Reached only if no ConversionError was thrown.
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("3行目: 「1\\x005」は数値として読めません"));
    }
}

} // namespace
