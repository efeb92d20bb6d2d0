#include "RenderHarness.h"

#include <QPainter>
#include <QPicture>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Text items at 254 dpi: 10 pixels a millimetre; a 10-point font is 35 pixels.
TextLine text(const char *content, const char *x = "10", const char *y = "10")
{
    TextLine line;
    line.text = content;
    line.x = x;
    line.y = y;
    return line;
}

QSet<QRgb> inkColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isWhite(image.pixel(x, y)))
                colours.insert(image.pixel(x, y));
    return colours;
}

TEST(HorizontalText, CellTopLeftAtTheAnchorWithoutAntialiasing)
{
    RenderHarness harness;
    TextLine item = text("■");
    item.colour = "255";
    const QImage image = harness.preview({item.line()});
    const QRect ink = inkBounds(image);
    // The square fills most of a 35-pixel em just below the cell's top.
    EXPECT_GE(ink.left(), 100);
    EXPECT_LT(ink.left(), 106);
    EXPECT_GE(ink.top(), 100);
    EXPECT_LT(ink.top(), 106);
    EXPECT_GT(ink.height(), 25);
    EXPECT_EQ(inkColours(image), QSet<QRgb>{Red});
}

TEST(HorizontalText, NegativePitchEndsTheTextAtTheAnchor)
{
    // 'ABC' with pitch -4 at X = 50: A at 38, B at 42, C at 46.
    RenderHarness harness;
    TextLine stepped = text("ABC", "50");
    stepped.pitch = "-4";
    EXPECT_EQ(
        harness.preview({stepped.line()}),
        harness.preview({text("A", "38").line(), text("B", "42").line(), text("C", "46").line()}));
}

TEST(HorizontalText, SurrogatePairStepsAsOneCharacter)
{
    RenderHarness harness;
    TextLine stepped = text("■𠮷■", "10");
    stepped.pitch = "5";
    EXPECT_EQ(
        harness.preview({stepped.line()}),
        harness.preview({text("■", "10").line(), text("𠮷", "15").line(), text("■", "20").line()}));
}

TEST(VerticalText, HalfThePointSizeStepsDownward)
{
    // Size 10 with pitch 0: 5 mm a character; negative pitch ends at the anchor.
    RenderHarness harness;
    TextLine down = text("AB", "10", "10");
    down.mode = "1";
    const QImage expected =
        harness.preview({text("A", "10", "10").line(), text("B", "10", "15").line()});
    EXPECT_EQ(harness.preview({down.line()}), expected);

    TextLine up = text("AB", "10", "20");
    up.mode = "7"; // any unknown mode is vertical
    up.pitch = "-5";
    EXPECT_EQ(harness.preview({up.line()}), expected);
}

TEST(TextLength, MaximumCutsAndNeverSplitsAPair)
{
    struct Case
    {
        const char *text;
        const char *maximum;
        const char *drawn;
    } cases[] = {{"ABCDE", "3", "ABC"},
                 {"ABCDE", "0", "ABCDE"},
                 {"ABCDE", "-2", "ABCDE"},
                 {"AB𠮷C", "3", "AB"},
                 {"AB𠮷C", "4", "AB𠮷"}};
    for (const Case &c : cases) {
        RenderHarness harness;
        TextLine cut = text(c.text);
        cut.maximumLength = c.maximum;
        EXPECT_EQ(harness.preview({cut.line()}), harness.preview({text(c.drawn).line()}))
            << c.text << " " << c.maximum;
    }
}

TEST(TextShadow, DrawnFirstInTheSecondColourAndAlsoWhenTheAnchorIsZero)
{
    RenderHarness harness;
    TextLine shadowed = text("■", "10", "10");
    shadowed.shadowX = "0.5";
    shadowed.shadowY = "0.5";
    shadowed.secondColour = "255";
    TextLine shadowOnly = text("■", "10.5", "10.5");
    shadowOnly.colour = "255";
    const QImage both = harness.preview({shadowed.line()});
    const QImage main = harness.preview({text("■").line()});
    const QImage shadow = harness.preview({shadowOnly.line()});
    for (int y = 0; y < both.height(); ++y)
        for (int x = 0; x < both.width(); ++x)
            ASSERT_EQ(both.pixel(x, y), isWhite(main.pixel(x, y)) ? shadow.pixel(x, y) : Black);
    EXPECT_EQ(inkColours(both), (QSet<QRgb>{Black, Red}));

    // At X = 0 the text itself is left out, but its shadow at X = 1 is not.
    TextLine atZero = text("■", "0", "10");
    atZero.shadowX = "1";
    atZero.secondColour = "255";
    TextLine atOne = text("■", "1", "10");
    atOne.colour = "255";
    EXPECT_EQ(harness.preview({atZero.line()}), harness.preview({atOne.line()}));
    EXPECT_EQ(inkCount(harness.preview({text("■", "0").line(), text("").line()})), 0);
}

TEST(TextNoPrint, FlagOneKeepsTextOffThePrinter)
{
    RenderHarness harness;
    TextLine hidden = text("■");
    hidden.noPrint = "1";
    EXPECT_GT(inkCount(harness.preview({hidden.line()})), 0);
    EXPECT_EQ(inkCount(harness.print({hidden.line()})), 0);
}

TEST(FontSize, PointsAtTheTargetResolution)
{
    // On the preview the font follows Sx, on the printer its vertical resolution:
    // 72 points are 100 pixels at 100 dpi, however the printer is asked for pixels.
    RenderHarness harness;
    TextLine big = text("■", "1", "1");
    big.size = "72";
    const Fixed4 dpi = Fixed4::fromInt(100);
    const auto drawAt = [&](bool printing, Fixed4 resolutionX) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        harness.options.styleLines = {big.line()};
        harness.renderer.drawStyle(harness.canvas, painter, printing, resolutionX, dpi,
                                   harness.options);
        return inkBounds(image).height();
    };
    const int square = drawAt(false, dpi);
    EXPECT_GT(square, 70);
    EXPECT_LE(square, 100);
    EXPECT_EQ(drawAt(true, Fixed4::fromInt(300)), square);
}

TEST(BoldFill, SolidColourThroughTheOutlineOfBoldText)
{
    RenderHarness harness;
    TextLine filled = text("AB");
    filled.mode = "2";
    filled.colour = "255";
    const QImage image = harness.preview({filled.line()});
    EXPECT_EQ(inkColours(image), QSet<QRgb>{Red});
    // Bolder than the same text drawn plainly, and within its cell.
    EXPECT_GT(inkCount(image), inkCount(harness.preview({text("AB").line()})));
    const QRect ink = inkBounds(image);
    EXPECT_GE(ink.top(), 100);
    EXPECT_GE(ink.left(), 100);
    EXPECT_LT(ink.bottom(), 100 + 45);

    // The fill leaves the text colour in the brush for a following blank.
    const QImage blanked = harness.preview({filled.line(), fillRectItem("30", "30", "31", "31")});
    EXPECT_EQ(blanked.pixel(305, 305), Red);
}

TEST(GradientFill, RowsStepFromTheTextColourToTheSecondColour)
{
    RenderHarness harness;
    TextLine gradient = text("■■");
    gradient.mode = "3";
    gradient.colour = "255";            // red at the top
    gradient.secondColour = "16711680"; // blue at the bottom
    const QImage image = harness.preview({gradient.line(), fillRectItem("30", "30", "31", "31")});
    const QRect ink = inkBounds(image, QRect(0, 0, 300, 300));
    int firstBlue = -1;
    int previousBlue = -1;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        QSet<QRgb> row;
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (!isWhite(image.pixel(x, y)))
                row.insert(image.pixel(x, y));
        ASSERT_LE(row.size(), 1) << "row " << y;
        if (row.isEmpty())
            continue;
        const QColor colour = QColor::fromRgb(*row.begin());
        // top + trunc(i × (bottom − top) / h) per channel: red and blue always add up.
        EXPECT_EQ(colour.red() + colour.blue(), 255);
        EXPECT_EQ(colour.green(), 0);
        EXPECT_GE(colour.blue(), previousBlue);
        if (firstBlue < 0)
            firstBlue = colour.blue();
        previousBlue = colour.blue();
    }
    // The square's ink starts near the cell's top and ends above its descent.
    EXPECT_LT(firstBlue, 40);
    EXPECT_GT(previousBlue, 150);
    // The last row's colour is the second colour itself, and it stays in the brush.
    EXPECT_EQ(image.pixel(305, 305), Blue);
}

// A filled text that runs off the surface shows what its leading characters
// show: what lies past the edge is never drawn.
TEST(FilledText, LongTextShowsItsLeadingCharacters)
{
    const std::string longText = QStringLiteral("送り状").repeated(3000).toStdString();
    const std::string leadingText = QStringLiteral("送り状").repeated(30).toStdString();
    TextLine longer = text(longText.c_str());
    longer.mode = "2";
    TextLine leading = text(leadingText.c_str());
    leading.mode = "2";
    RenderHarness harness;
    const QImage full = harness.preview({longer.line()});
    EXPECT_GT(inkCount(full), 1000);
    EXPECT_EQ(full, RenderHarness().preview({leading.line()}));
}

TEST(FilledText, VectorTargetsGetTheSamePixels)
{
    // Pixel targets draw filled texts from a cache; vector targets (PDF, printer)
    // fill the outline itself. Recorded and played back, both look the same.
    TextLine bold = text("東京ABC");
    bold.mode = "2";
    bold.colour = "255";
    TextLine gradient = text("東京ABC", "10", "20");
    gradient.mode = "3";
    gradient.colour = "255";
    gradient.secondColour = "16711680";
    RenderHarness harness;
    const QImage direct = harness.preview({bold.line(), gradient.line()});

    QPicture recording;
    QPainter recorder(&recording);
    harness.options.styleLines = {bold.line(), gradient.line()};
    const Fixed4 dpi = Fixed4::fromInt(254);
    harness.renderer.drawStyle(harness.canvas, recorder, false, dpi, dpi, harness.options);
    recorder.end();
    QImage replayed(direct.size(), QImage::Format_RGB32);
    replayed.fill(Qt::white);
    QPainter player(&replayed);
    player.drawPicture(0, 0, recording);
    player.end();
    EXPECT_EQ(replayed, direct);
    EXPECT_GT(inkCount(direct), 1000);
}

TEST(RotatedText, TurnsCounterClockwiseAboutTheCellCorner)
{
    RenderHarness harness;
    TextLine turned = text("ABCDE", "30", "30");
    turned.rotation = "90";
    const QRect ink = inkBounds(harness.preview({turned.line()}));
    // Reading upward from the anchor, the cell's top edge on the anchor's left.
    EXPECT_GE(ink.left(), 300);
    EXPECT_LE(ink.bottom(), 300);
    EXPECT_GT(ink.height(), 2 * ink.width());

    // Mode 4 without a rotation is the rotated font at angle 0; a rotation
    // forces the mode whatever the mode field says.
    TextLine forced = turned;
    forced.mode = "2";
    EXPECT_EQ(harness.preview({forced.line()}), harness.preview({turned.line()}));
    TextLine level = text("ABCDE", "30", "30");
    level.mode = "4";
    const QRect flat = inkBounds(harness.preview({level.line()}));
    EXPECT_GE(flat.top(), 300);
    EXPECT_GT(flat.width(), 2 * flat.height());
}

TEST(RotatedText, PreviewCellFollowsTheZoom)
{
    // Cell height trunc((size + 4) × zoom / 100): 16 pixels at zoom 100, 32 at 200.
    RenderHarness harness;
    TextLine turned = text("■", "30", "30");
    turned.rotation = "90";
    harness.options.zoom = 100;
    const int atZoom100 = inkBounds(harness.preview({turned.line()})).width();
    harness.options.zoom = 200;
    const int atZoom200 = inkBounds(harness.preview({turned.line()})).width();
    EXPECT_LE(atZoom100, 16);
    EXPECT_NEAR(atZoom200, 2 * atZoom100, 2);
}

TEST(RotatedText, PrintedAtThePreviewsPhysicalSizeWhateverTheZoom)
{
    RenderHarness harness;
    TextLine turned = text("■■", "5", "30");
    turned.rotation = "90";
    harness.options.zoom = 100;
    harness.options.previewResolutionX = 96;
    const QRect onScreen = inkBounds(harness.preview({turned.line()}, 96, {300, 300}));
    const QImage printed = harness.print({turned.line()}, 600, {1200, 1200});
    harness.options.zoom = 200;
    harness.options.previewResolutionX = 192;
    EXPECT_EQ(harness.print({turned.line()}, 600, {1200, 1200}), printed);
    // 600 / 96 printer pixels for every screen pixel, within the rounding of the
    // smaller font.
    EXPECT_NEAR(inkBounds(printed).height(), onScreen.height() * 6.25, onScreen.height() * 0.3);
}

// Thirteen full-width characters of 10 points at 254 dpi: 13 × 35 = 455 pixels
// from the anchor at X = 10 (pixel 100).
const char *const LongName = "山田商事株式会社本店営業部";

TEST(FittedText, CondensedIntoItsBoxDownToTheFloorOnEveryTarget)
{
    const struct
    {
        const char *mode;
        const char *x2;
        int shortest; // the ink's right end at least here
        int longest;  // and before this pixel
    } cases[] = {
        // Into 300 pixels: condensed to 66 %, filling the box.
        {"0", "40", 370, 400},
        {"2", "40", 370, 400},
        {"3", "40", 370, 400},
        // Into 200 pixels it would need 44 %: drawn at the floor of 60 %, 273 pixels.
        {"0", "30", 360, 375},
        // Wide enough: drawn as it is.
        {"0", "60", 530, 556},
    };
    for (const auto &c : cases) {
        for (const bool printing : {false, true}) {
            SCOPED_TRACE(std::string("mode ") + c.mode + " box to " + c.x2 +
                         (printing ? " print" : " preview"));
            RenderHarness harness;
            harness.fitTexts = true;
            TextLine item = text(LongName);
            item.mode = c.mode;
            item.x2 = c.x2;
            const QImage image = printing ? harness.print({item.line()})
                                          : harness.preview({item.line()});
            const QRect ink = inkBounds(image);
            EXPECT_GE(ink.left(), 100);
            EXPECT_GE(ink.right(), c.shortest);
            EXPECT_LT(ink.right(), c.longest);
        }
    }
}

TEST(FittedText, ShadowKeepsItsBoxBesideIt)
{
    RenderHarness harness;
    harness.fitTexts = true;
    TextLine item = text(LongName);
    item.x2 = "40";
    item.shadowX = "2";
    item.secondColour = "255";
    const QImage image = harness.preview({item.line()});
    const auto rightmost = [&image](QRgb colour) {
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    right = std::max(right, x);
        return right;
    };
    // The text in its box up to pixel 400, the shadow 20 pixels further right.
    EXPECT_GE(rightmost(Black), 370);
    EXPECT_LT(rightmost(Black), 400);
    EXPECT_GE(rightmost(Red), 390);
    EXPECT_LT(rightmost(Red), 420);
}

TEST(FittedText, StyleWithoutFittingDrawsAsBefore)
{
    // The far corner of a user's own style is the editor's measure, never a box;
    // and on a fitting style a stepped or vertical text keeps its steps.
    TextLine boxed = text(LongName);
    boxed.x2 = "40";
    for (const char *mode : {"0", "2", "3"}) {
        SCOPED_TRACE(mode);
        boxed.mode = mode;
        TextLine plain = boxed;
        plain.x2 = nullptr;
        RenderHarness harness;
        EXPECT_EQ(harness.preview({boxed.line()}), harness.preview({plain.line()}));
        EXPECT_EQ(harness.print({boxed.line()}), harness.print({plain.line()}));
    }
    RenderHarness fitting;
    fitting.fitTexts = true;
    RenderHarness plain;
    for (const char *mode : {"1", "0"}) {
        TextLine stepped = text(LongName);
        stepped.mode = mode;
        stepped.pitch = "2";
        stepped.x2 = "20";
        EXPECT_EQ(fitting.preview({stepped.line()}), plain.preview({stepped.line()})) << mode;
    }
}

} // namespace
