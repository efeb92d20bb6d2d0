#include "render/PreviewLayout.h"
#include "render/PrinterMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterMetrics, PaperInWholeMillimetresAndTheInsetExactly)
{
    // A4 at 600 dpi: 4960 x 7016 pixels, printable area inset by 100 pixels (4.2333 mm).
    const PrinterMetrics m = PrinterMetrics::fromDevicePixels(600, 600, QRect(0, 0, 4960, 7016),
                                                              QRect(100, 100, 4760, 6816));
    EXPECT_EQ(m.physWmm, 210);
    EXPECT_EQ(m.physHmm, 297);
    EXPECT_EQ(m.offXmm, Fixed4::fromRaw(42333));
    EXPECT_EQ(m.offYmm, Fixed4::fromRaw(42333));
    EXPECT_EQ(m.pageWmm, Fixed4::fromInt(202)); // 201.5 mm rounds to even
    EXPECT_EQ(m.pageHmm, Fixed4::fromInt(289));
}

TEST(PreviewLayout, SheetAndSurfaceFollowThePrinterAtTheZoom)
{
    PrinterMetrics printer;
    printer.physWmm = 208;
    printer.physHmm = 295;
    printer.offXmm = Fixed4::fromInt(4);
    printer.offYmm = Fixed4::fromInt(4);
    printer.pageWmm = Fixed4::fromInt(200);
    printer.pageHmm = Fixed4::fromInt(287);
    const Fixed4 dpi = Fixed4::fromInt(96);

    const PreviewLayout at100 = PreviewLayout::compute(printer, dpi, dpi, 100);
    EXPECT_EQ(at100.surface, QRect(15, 15, 755, 1084));
    EXPECT_EQ(at100.sx, 96);
    EXPECT_EQ(at100.sheet, QSize(786, 1115));
    EXPECT_EQ(at100.blanked, QSize(756, 1085));

    const PreviewLayout at110 = PreviewLayout::compute(printer, dpi, dpi, 110);
    EXPECT_EQ(at110.sx, 105);
    EXPECT_EQ(at110.sy, 105);
    EXPECT_EQ(at110.surface.topLeft(), QPoint(17, 17)); // 16.63 rounds up
    EXPECT_EQ(at110.surface.width(), 831);              // 831.49 is cut

    // The surface sits where the paper's inset puts it, not at whole millimetres:
    // 4.2333 mm is 16.0 pixels at 96 dpi, where 4 mm would be 15.
    printer.offXmm = Fixed4::fromRaw(42333);
    printer.offYmm = Fixed4::fromRaw(35278); // 10 pt
    EXPECT_EQ(PreviewLayout::compute(printer, dpi, dpi, 100).surface.topLeft(), QPoint(16, 13));
    EXPECT_EQ(PreviewLayout::compute(printer, dpi, dpi, 200).surface.topLeft(), QPoint(32, 27));
}

// The fitting zoom is the largest whose sheet lies wholly in the area, by
// whichever side is the tighter one, within the zoom's bounds.
TEST(PreviewLayout, FittingZoomIsTheLargestWholeSheetInTheArea)
{
    PrinterMetrics printer;
    printer.physWmm = 208;
    printer.physHmm = 295;
    const Fixed4 dpi = Fixed4::fromInt(96);
    ASSERT_EQ(PreviewLayout::compute(printer, dpi, dpi, 100).sheet, QSize(786, 1115));

    const struct
    {
        QSize area;
        int zoom;
    } cases[] = {
        {{786, 1115}, 100},   // exactly the sheet at 100 %
        {{785, 1115}, 99},    // one pixel too narrow
        {{786, 1114}, 99},    // one pixel too low
        {{2000, 557}, 50},    // the height decides: 557.48 pixels at 50 %
        {{2000, 556}, 49},
        {{10, 10}, 5},        // nothing fits: the smallest zoom
        {{5000, 5000}, 200},  // everything fits: the largest
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
        EXPECT_EQ(PreviewLayout::fittingZoom(printer, dpi, dpi, c.area, 5, 200), c.zoom);
    }
}

} // namespace
