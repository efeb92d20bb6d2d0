/*
 * Renders style lines through PreviewPane at zoom 110 with zero printer offsets and checks single
 * pixels of the surface image. draw puts the lines into the session, redraws and returns the
 * image, so each test sees exactly what one redraw produced.
 */
#include "app/AppFolders.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewSurface.h"
#include "render/StyleRenderer.h"

#include <gtest/gtest.h>

namespace {

class PreviewPaneTest : public ::testing::Test
{
protected:
    PreviewPaneTest()
        : mSession(Editions::byCode(40), AppFolders{}, mDialogs)
        , mPane(mSession, mRenderer, mDialogs)
    {
        PrinterMetrics printer;
        printer.offXmm = Fixed4();
        printer.offYmm = Fixed4();
        mPane.setPrinterMetrics(printer);
        mPane.setZoom(110);
        // Drawing happens only once the session is ready; the third test clears this flag to see
        // that nothing is drawn.
        mSession.ready = true;
    }

    QImage draw(const QStringList &lines)
    {
        mSession.styleLines = lines;
        mPane.redraw();
        return mPane.surface()->image();
    }

    ScriptedDialogs mDialogs;
    Session mSession;
    StyleRenderer mRenderer;
    PreviewPane mPane;
};

const QString Header = QStringLiteral("header;Ver1.2;0;0;9;0;401;110;0;0;;");

// A vertical black line one pixel wide at X = 10 mm: at zoom 110 on a 96-dpi
// screen it lands on pixel 41.
const QString LineAt10mm = QStringLiteral("0;0;0;0;line;10;5;10;50;0;実線;0;0;");

TEST_F(PreviewPaneTest, DrawsTheStyleToScale)
{
    // The pixel positions below assume a 96-dpi screen.
    ASSERT_EQ(mPane.logicalDpiX(), 96);
    const QImage image = draw({Header, LineAt10mm});
    EXPECT_EQ(image.size(), mPane.layout().surface.size());
    // At 4.1339 pixels per millimetre, the scale the offset test also uses, 10 mm gives 41.3,
    // truncated to pixel 41. Both neighbours stay white, so the line is one pixel wide.
    EXPECT_EQ(image.pixelColor(41, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(40, 100), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(42, 100), QColor(Qt::white));
}

TEST_F(PreviewPaneTest, OffsetAppliesOnlyWhenAsked)
{
    // With the last argument false the 3 mm offset is ignored, and the line stays on pixel 41.
    mPane.setFormOffset(Fixed4::fromInt(3), Fixed4::fromInt(0), false);
    EXPECT_EQ(draw({Header, LineAt10mm}).pixelColor(41, 100), QColor(Qt::black));
    mPane.setFormOffset(Fixed4::fromInt(3), Fixed4::fromInt(0), true);
    const QImage shifted = draw({Header, LineAt10mm});
    EXPECT_EQ(shifted.pixelColor(41, 100), QColor(Qt::white));
    EXPECT_EQ(shifted.pixelColor(53, 100), QColor(Qt::black)); // trunc(13 × 4.1339)
}

TEST_F(PreviewPaneTest, NothingIsDrawnBeforeStartUpIsReady)
{
    mSession.ready = false;
    EXPECT_TRUE(draw({Header, LineAt10mm}).isNull());
}

TEST_F(PreviewPaneTest, BadNumberReportsAndKeepsWhatWasDrawn)
{
    // The third line has abc as its X coordinate. One plain message is shown, and the line already
    // drawn stays.
    const QImage image =
        draw({Header, LineAt10mm, QStringLiteral("0;0;0;0;line;abc;5;10;50;1;実線;0;0;")});
    EXPECT_EQ(image.pixelColor(41, 100), QColor(Qt::black));
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("plain"));
}

} // namespace
