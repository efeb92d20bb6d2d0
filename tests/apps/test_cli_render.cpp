/*
 * Runs the orvanel-cli `render` command as a child process on fixture styles and checks the PNG
 * and PDF files it writes. The tests check where a line lands at printer and preview resolution
 * and how `--offset` shifts it. They check that `--print` leaves out an item the preview shows,
 * that bad arguments fail with a message on standard error, and that bold text has a similar ink
 * weight on each target. `render` starts the program and collects its exit code and standard
 * error. `inkMm2` turns dark pixels into square millimetres so that images at different dpi can be
 * compared.
 */
#include "support/PrintedPdf.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixture used by the first three tests; the last test uses its own.
const QString Style = QStringLiteral(ORVANEL_FIXTURES "/cli/line_rect_text.sle");

// The result of one CLI run; `errors` is printed when an assertion fails, so a failed run shows
// its own message.
struct CliRun
{
    int exitCode;
    QString errors;
};

CliRun render(const QStringList &arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
              QStringList{QStringLiteral("render")} + arguments);
    // Waits at most 60 seconds for the process to finish.
    cli.waitForFinished(60000);
    // Standard error is decoded as UTF-8 so that the Japanese offset message in the error cases
    // can be matched.
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
}

// The fixture: a one-pixel line at X = 10 mm, a red rectangle from (20, 20)
// to (100, 60) mm marked not to be printed, and a text in it.
TEST(CliRender, PrintRulesAtPrinterResolution)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("print.png"));
    const CliRun run =
        render({Style, out, QStringLiteral("--dpi"), QStringLiteral("600"),
                QStringLiteral("--print"), QStringLiteral("--page"), QStringLiteral("120x80")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(out);
    // The page size is rounded, not truncated: 120 mm gives 2834.6 pixels and 80 mm gives 1889.8.
    EXPECT_EQ(image.size(), QSize(2835, 1890)); // 120 × 80 mm at 600 dpi
    // The line lands at trunc(10 × 23.622) = 236; on the printer a width of 0 is
    // muldiv(105, 4, 144) = 3 pixels, from the preview resolution at zoom 110.
    const int y = 300;
    // A 3-pixel line drawn at 236 covers 235 to 237, so the pixels one step outside on each side
    // must stay white.
    for (int x : {235, 236, 237})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x;
    EXPECT_EQ(image.pixelColor(234, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(238, y), QColor(Qt::white));
    // Column 472 is the rectangle's left edge (20 × 23.622 = 472.4). Row 600 is about 25.4 mm
    // down, inside the rectangle's 20 to 60 mm.
    EXPECT_EQ(image.pixelColor(472, 600), QColor(Qt::white)) << "the rectangle is not printed";

    const QString shifted = dir.filePath(QStringLiteral("shifted.png"));
    ASSERT_EQ(render({Style, shifted, QStringLiteral("--dpi"), QStringLiteral("600"),
                      QStringLiteral("--print"), QStringLiteral("--offset"),
                      QStringLiteral("2.9,0"), QStringLiteral("--page"), QStringLiteral("120x80")})
                  .exitCode,
              0);
    // 2.9 mm shifts by 2.9 mm: the line lands at trunc(12.9 × 23.622) = 304.
    const QImage shiftedImage(shifted);
    for (int x : {303, 304, 305})
        EXPECT_EQ(shiftedImage.pixelColor(x, y), QColor(Qt::black)) << x;
    EXPECT_EQ(shiftedImage.pixelColor(302, y), QColor(Qt::white));
    EXPECT_EQ(shiftedImage.pixelColor(306, y), QColor(Qt::white));
}

// The same fixture at 105 dpi in preview mode, where 1 mm is 4.1339 pixels, so the rectangle
// marked not to be printed must show in red.
TEST(CliRender, PreviewRulesShowTheFormAndWritePdf)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("preview.png"));
    ASSERT_EQ(
        render({Style, out, QStringLiteral("--dpi"), QStringLiteral("105"),
                QStringLiteral("--preview"), QStringLiteral("--page"), QStringLiteral("120x80")})
            .exitCode,
        0);
    const QImage image(out);
    EXPECT_EQ(image.pixelColor(41, 50), QColor(Qt::black)) << "trunc(10 × 4.1339)";
    EXPECT_EQ(image.pixelColor(82, 150), QColor(Qt::red))
        << "the rectangle's left edge at trunc(20 × 4.1339)";

    // The `.pdf` extension of the output path selects PDF output, here without `--page`; only the
    // file's `%PDF-` header is checked.
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_EQ(render({Style, pdf, QStringLiteral("--dpi"), QStringLiteral("600"),
                      QStringLiteral("--print")})
                  .exitCode,
              0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(CliRender, ErrorsGoToStandardErrorWithFailure)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    // Each case pairs the arguments with text that standard error must contain.
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{dir.filePath(QStringLiteral("missing.sle")), out, QStringLiteral("--dpi"),
          QStringLiteral("96")},
         "no style file"},
        {{Style, out}, "--dpi"},
        {{Style, dir.filePath(QStringLiteral("x.bmp")), QStringLiteral("--dpi"),
          QStringLiteral("96")},
         ".png or .pdf"},
        {{Style, out, QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--offset"),
          QStringLiteral("a,1")},
         "「a」は数値として読めません"},
    };
    for (const auto &c : cases) {
        const CliRun run = render(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
    }
}

// Dark area in mm² of the band of rows from top to bottom (mm) of an image at dpi.
double inkMm2(const QImage &image, int dpi, double top, double bottom)
{
    // Pixels with a grey level below 128 count as ink. `last` is clamped to the image height so
    // that a band running past the bottom edge reads no rows outside the image.
    qint64 dark = 0;
    const int last = std::min(image.height(), int(bottom * dpi / 25.4));
    for (int y = int(top * dpi / 25.4); y < last; ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    // Each pixel covers (25.4 / dpi)² mm², which is about 0.0018 mm² at 600 dpi and 0.0585 mm² at
    // 105 dpi.
    return dark * (25.4 / dpi) * (25.4 / dpi);
}

// The same line of text plain (at Y = 10 mm), filled bold (mode 2, Y = 30)
// and with the bold decoration (Y = 50) in a face that has no bold of its own:
// bold carries the same weight on the preview, on a printer's raster and in a
// PDF, clearly heavier than plain.
TEST(CliRender, BoldWeighsTheSameOnEveryTarget)
{
    QTemporaryDir dir;
    const QString style = QStringLiteral(ORVANEL_FIXTURES "/cli/bold_texts.sle");
    struct Target
    {
        const char *name;
        QStringList arguments;
        int dpi;
        QImage image;
    } targets[] = {
        {"preview", {QStringLiteral("--preview")}, 105, {}},
        {"printer raster", {QStringLiteral("--print")}, 600, {}},
        {"printer pdf", {QStringLiteral("--print")}, 600, {}},
    };
    for (Target &target : targets) {
        // The target kind is taken from its name: only "printer pdf" ends in "pdf".
        const bool pdf = QByteArray(target.name).endsWith("pdf");
        const QString out = dir.filePath(QString::fromLatin1(target.name) +
                                         (pdf ? QStringLiteral(".pdf") : QStringLiteral(".png")));
        const CliRun run = render(
            QStringList{style, out, QStringLiteral("--dpi"), QString::number(target.dpi)} +
            target.arguments + QStringList{QStringLiteral("--page"), QStringLiteral("210x90")});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        if (pdf) {
            ASSERT_TRUE(PrintedPdf::popplerInstalled()) << PrintedPdf::PopplerMissing;
            // The PDF's first page is rasterised through Poppler at 600 dpi. The clip of 4961 ×
            // 2126 pixels is the 210 × 90 mm page (4960.6 and 2126.0 before rounding).
            target.image = PrintedPdf::rasterise(out, 1, target.dpi, QRect(0, 0, 4961, 2126));
        } else {
            target.image = QImage(out);
        }
        ASSERT_FALSE(target.image.isNull()) << target.name;
    }
    for (const Target &target : targets) {
        // The bands 9–26, 29–46 and 49–66 mm each hold one of the three lines of text at 10, 30
        // and 50 mm.
        const double plain = inkMm2(target.image, target.dpi, 9, 26);
        const double filled = inkMm2(target.image, target.dpi, 29, 46) / plain;
        const double bold = inkMm2(target.image, target.dpi, 49, 66) / plain;
        const double previewPlain = inkMm2(targets[0].image, targets[0].dpi, 9, 26);
        // Plain ink must be within 10% of the preview's, and both bold ratios within 0.2 of the
        // preview's ratios. The preview target compares with itself, so for it only the "heavier
        // than 1.5" checks matter.
        EXPECT_NEAR(plain, previewPlain, previewPlain * 0.1) << target.name;
        EXPECT_GT(filled, 1.5) << target.name;
        EXPECT_GT(bold, 1.5) << target.name;
        EXPECT_NEAR(filled, inkMm2(targets[0].image, targets[0].dpi, 29, 46) / previewPlain, 0.2)
            << target.name;
        EXPECT_NEAR(bold, inkMm2(targets[0].image, targets[0].dpi, 49, 66) / previewPlain, 0.2)
            << target.name;
    }
}

} // namespace
