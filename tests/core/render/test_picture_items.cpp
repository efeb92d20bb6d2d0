/*
 * Renders image items through RenderHarness and checks their size, placement, printing rules,
 * frames, error reports and file lookup, and also checks PictureCache. Before each test a fixture
 * writes a 200 × 100 PNG into a temporary folder, red on the left and blue on the right. imageItem
 * builds the item line naming that file. The red and blue halves let the assertions tell where the
 * picture went and whether it was scaled as a whole.
 */
#include "RenderHarness.h"

#include "render/PictureCache.h"
#include "text/ConversionError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// A 200 × 100 picture, red on its left half and blue on its right.
QString writePicture(const QString &path, QRgb left = Red)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, left);
    EXPECT_TRUE(picture.save(path));
    return path;
}

// The frame flag comes first and the corner is fixed at 5, 5. noPrint carries its own terminating
// semicolon, so a caller can pass an empty one to leave the field missing.
QString imageItem(const QString &file, const char *w, const char *h, const char *sizing,
                  const char *noPrint = "0;", const char *frame = "0")
{
    return QStringLiteral("%1;0;0;0;image;5;5;%2;%3;%4;0;0;%5;%6")
        .arg(frame, w, h, sizing, file, noPrint);
}

class PictureItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test early if the temporary folder could not be made, before any item refers
        // to it.
        ASSERT_TRUE(mFolder.isValid());
        mPicture = writePicture(mFolder.filePath(QStringLiteral("logo.png")));
    }
    QTemporaryDir mFolder;
    QString mPicture;
};

struct SizeCase
{
    const char *name;
    const char *w;
    const char *h;
    const char *sizing;
    bool printing;
    int resolution;
    QSize expected;
};
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PictureSize : public PictureItems, public ::testing::WithParamInterface<SizeCase>
{};
TEST_P(PictureSize, FitsOrKeepsItsNaturalSize)
{
    const SizeCase &c = GetParam();
    RenderHarness harness;
    // The fitted cases come out at 10 pixels a millimetre whatever the zoom. Natural size on the
    // preview scales with it, so 200 × 100 becomes 300 × 150.
    harness.options.zoom = 150;
    const QStringList items{imageItem(mPicture, c.w, c.h, c.sizing)};
    const QImage image = c.printing ? harness.print(items, c.resolution, {1400, 1000})
                                    : harness.preview(items, c.resolution, {1400, 1000});
    // The item's corner, X = Y = 5 mm: 10 pixels a millimetre at 254 dpi give
    // 50; at 600 dpi 23.622 a millimetre give trunc(118.11) = 118.
    ASSERT_TRUE(c.resolution == 254 || c.resolution == 600) << c.resolution;
    const int corner = c.resolution == 254 ? 50 : 118;
    EXPECT_EQ(inkBounds(image), QRect(QPoint(corner, corner), c.expected));
    // Scaled as a whole: red on the left, blue on the right.
    const QRect ink = inkBounds(image);
    EXPECT_EQ(image.pixel(ink.left() + 2, ink.center().y()), Red);
    EXPECT_EQ(image.pixel(ink.right() - 2, ink.center().y()), Blue);
}
// Fitted to whole millimetres, 25 mm wide gives trunc(25 × 100 / 200 + 0.5) = 13 mm high, 130
// pixels. On the printer 40 mm at 23.622 pixels a millimetre is 944.9, cut to 944, and the 20 mm
// height becomes 472.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSize,
    ::testing::Values(
        // H = trunc(40 × 100 / 200 + 0.5) = 20 mm.
        SizeCase{"fitted to 40 mm wide", "40", "0", "1", false, 254, {400, 200}},
        SizeCase{"fitted to 10 mm high", "0", "10", "2", false, 254, {200, 100}},
        SizeCase{"fitted to whole millimetres", "25", "0", "1", false, 254, {250, 130}},
        SizeCase{"stretched", "30", "30", "1", false, 254, {300, 300}},
        SizeCase{
            "natural on the preview follows the zoom", "30", "30", "0", false, 254, {300, 150}},
        SizeCase{"natural with no size given", "0", "0", "1", false, 254, {300, 150}},
        // k = 600 / 96 = 6.25.
        SizeCase{"natural on the printer", "40", "0", "0", true, 600, {1250, 625}},
        SizeCase{"fitted on the printer", "40", "0", "1", true, 600, {944, 472}}));

TEST_F(PictureItems, PicturesStayOffThePrinterUnlessMarkedPrintable)
{
    struct Case
    {
        const char *flag;
        bool printed;
    } cases[] = {{"", false}, {"abc;", false}, {"1;", false}, {"0;", true}, {"2;", true}};
    // The preview always shows the picture. Only the flags "0;" and "2;" let it reach the printer,
    // while an empty, non-numeric or "1;" flag keeps it off.
    for (const Case &c : cases) {
        RenderHarness harness;
        const QStringList items{imageItem(mPicture, "10", "10", "1", c.flag)};
        EXPECT_GT(inkCount(harness.preview(items)), 0) << c.flag;
        EXPECT_EQ(inkCount(harness.print(items)) > 0, c.printed) << c.flag;
    }
}

TEST_F(PictureItems, FrameFollowsTheFieldsAsWrittenAndIsAlwaysPrinted)
{
    RenderHarness harness;
    // noPrint 1 keeps the picture itself off the paper, so all the ink is the frame.
    const QImage image = harness.print({imageItem(mPicture, "10", "0", "1", "1;", "1")});
    // The picture is 10 × 5 mm, but the frame spans 10 × 0 mm: only its top side
    // shows, a printer pen of width 0 (3 pixels at Sx = 105) along row 50.
    EXPECT_EQ(inkBounds(image), QRect(50, 49, 100, 3));
    EXPECT_EQ(image.pixel(50, 50), Black);
}

// A picture stretched far beyond any page once ran out of memory with nothing
// to say which item it was.
TEST_F(PictureItems, OversizedPictureNamesTheFileAndItsSize)
{
    RenderHarness harness;
    try {
        // 100000 mm at 10 pixels a millimetre is 1000000 pixels a side. The harness must raise a
        // ConversionError naming the file and that size.
        harness.print({imageItem(mPicture, "100000", "100000", "1")});
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("2行目: 画像 logo.png は 1000000×1000000 "
                                                  "ピクセルになり、大きすぎて描けません"));
    }
}

TEST_F(PictureItems, MissingFileIsLookedUpByNameInTheStyleFolder)
{
    QTemporaryDir styleFolder;
    writePicture(styleFolder.filePath(QStringLiteral("stamp.png")), Black);
    RenderHarness harness;
    harness.options.styleFolder = styleFolder.path();
    // The first path does not exist, but its file name does exist in the style folder. The second
    // names a missing file and the third is empty, so both draw nothing. All the ink is then the
    // first item's 20 × 10 mm, 200 × 100 pixels at 50, 50.
    const QImage image = harness.preview(
        {imageItem(QStringLiteral("C:\\forms\\stamp.png"), "20", "10", "1"),
         imageItem(mFolder.filePath(QStringLiteral("nowhere.png")), "20", "10", "1"),
         imageItem(QString(), "20", "10", "1")});
    EXPECT_EQ(inkBounds(image), QRect(50, 50, 200, 100));
    EXPECT_EQ(image.pixel(60, 60), Black);
}

TEST_F(PictureItems, CacheKeepsPicturesUntilTheFileChanges)
{
    PictureCache cache;
    const QImage first = cache.scaled(mPicture, {40, 20});
    // An equal cacheKey means the same scaled image came back instead of a new one.
    EXPECT_EQ(cache.scaled(mPicture, {40, 20}).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.picture(mPicture).size(), QSize(200, 100));

    writePicture(mPicture, Black);
    QFile file(mPicture);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moving the modification time a minute ahead makes the rewrite visible even if it landed
    // within the same timestamp tick.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(cache.scaled(mPicture, {40, 20}).pixel(2, 10), Black);

    QFile::remove(mPicture);
    // Once the file is gone the cache returns a null picture, not the one it held.
    EXPECT_TRUE(cache.picture(mPicture).isNull());
}

} // namespace
