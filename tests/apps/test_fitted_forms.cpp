// A name far too long for its box on a shipped form is condensed into the box,
// alike on the preview and in print; the same form as a user's own style, which
// does not fit its texts, draws the name at its full width as it always has.

#include "style/TextItemLine.h"
#include "support/PrintedPdf.h"
#include "text/TextFile.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PrintedPdf;

// 41 characters, about 30 ems: twice as wide as the name's box on a waybill.
const QString LongName =
    QStringLiteral("株式会社Orvanel Trading Japan 東京本社 第二営業部販売企画課");

struct Form
{
    const char *edition;
    const char *program;
    const char *style;
};

void PrintTo(const Form &form, std::ostream *out)
{
    *out << form.program;
}

const Form Forms[] = {
    {"30", "vindra_xe2", "vindra.sle"},
    {"10", "tamsel_xe2", "払込取扱票.sle"},
};

// The anchor and far corner of the destination's name (slot 6), in mm.
struct Box
{
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
};

Box nameBox(const QStringList &style)
{
    for (const QString &line : style) {
        const TextItemLine item(line);
        if (item.field(2) == u"6" && item.field(5) == u"data")
            return {item.field(6).toDouble(), item.field(7).toDouble(), item.field(8).toDouble(),
                    item.field(9).toDouble()};
    }
    return {};
}

// The form as a user's own style: the header's fitting switched off.
QStringList asUserStyle(QStringList style)
{
    style.first().replace(QStringLiteral(";0;1;;"), QStringLiteral(";0;0;;"));
    return style;
}

// The far corner of every text item set to its anchor: no boxes at all.
QStringList withoutBoxes(QStringList style)
{
    for (QString &line : style) {
        TextItemLine item(line);
        if (item.field(5) != u"data" && item.field(5) != u"char")
            continue;
        item.setField(8, item.field(6));
        item.setField(9, item.field(7));
        line = item.toLine();
    }
    return style;
}

// The leftmost and rightmost column of ink in a band of rows, in mm from the
// image's left edge; ink is what `isInk` says of a pixel.
template <typename IsInk>
std::pair<double, double> inkSpan(const QImage &image, double dpi, double top, double bottom,
                                  IsInk isInk)
{
    int left = image.width();
    int right = -1;
    for (int y = int(top * dpi / 25.4); y < std::min(image.height(), int(bottom * dpi / 25.4));
         ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left * 25.4 / dpi, (right + 1) * 25.4 / dpi};
}

class FittedForm : public ::testing::TestWithParam<Form>
{
protected:
    FittedForm()
    {
        QDir().mkpath(work(QStringLiteral("style")));
        QStringList waybill(SingleDataLine::LineCount);
        waybill[SingleDataLine::Name] = LongName;
        waybill[SingleDataLine::Zip] = QStringLiteral("1000005");
        waybill[SingleDataLine::Address1] = QStringLiteral("東京都千代田区");
        waybill[SingleDataLine::Address2] = QStringLiteral("丸の内一丁目1番1号");
        waybill[SingleDataLine::Tel] = QStringLiteral("03-1234-5678");
        SingleDataFile::write(mHome.filePath(QStringLiteral("data.txt")), waybill);
        mShipped = TextFile::readLines(QStringLiteral(ORVANEL_DIST_DIR "/style/") +
                                       QString::fromUtf8(GetParam().style))
                       .lines;
    }

    QString work(const QString &name) const
    {
        return mHome.filePath(QStringLiteral("orvanel/") + GetParam().program + u'/' + name);
    }

    int cli(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"), arguments);
        return process.waitForFinished(120000) ? process.exitCode() : -1;
    }

    // The style filled with the waybill and drawn by the preview's rules at 96 dpi.
    QImage preview(const QStringList &style)
    {
        const QString file = mHome.filePath(QStringLiteral("preview.sle"));
        const QString composed = mHome.filePath(QStringLiteral("composed.sle"));
        const QString image = mHome.filePath(QStringLiteral("preview.png"));
        EXPECT_TRUE(TextFile::writeLines(file, style));
        EXPECT_EQ(cli({QStringLiteral("compose"), QStringLiteral("--edition"), GetParam().edition,
                       file, QStringLiteral("--data"), mHome.filePath(QStringLiteral("data.txt")),
                       QStringLiteral("--out"), composed}),
                  0);
        EXPECT_EQ(cli({QStringLiteral("render"), composed, image, QStringLiteral("--dpi"),
                       QStringLiteral("96"), QStringLiteral("--preview")}),
                  0);
        return QImage(image);
    }

    // The waybill printed with the style as the edition's form, through the
    // program's print path into a PDF, read back at 300 dpi.
    QImage print(const QStringList &style)
    {
        const QString pdf = mHome.filePath(QStringLiteral("print.pdf"));
        EXPECT_TRUE(TextFile::writeLines(work(QStringLiteral("style/")) + GetParam().style, style));
        EXPECT_EQ(cli({QStringLiteral("print"), QStringLiteral("--edition"), GetParam().edition,
                       QStringLiteral("--data"), mHome.filePath(QStringLiteral("data.txt")),
                       QStringLiteral("--no-history"), QStringLiteral("--force"),
                       QStringLiteral("--pdf"), pdf}),
                  0);
        return rasterise(pdf, 1, 300, QRect(0, 0, 3508, 1500));
    }

    QTemporaryDir mHome;
    QStringList mShipped;
};

bool black(QRgb pixel)
{
    return (pixel & 0xffffff) == 0;
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

TEST_P(FittedForm, LongNameIsCondensedIntoItsBoxOnThePreviewAndInPrint)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const Box box = nameBox(mShipped);
    ASSERT_GT(box.x2 - box.x, 50) << "the shipped form gives the name its box";
    // The form prints only its data; on the preview the name is the one black
    // ink on its row, the form is drawn in the carrier's colour.
    const double tolerance = 25.4 / 96;
    const auto [previewLeft, previewRight] = inkSpan(preview(mShipped), 96, box.y, box.y2, black);
    EXPECT_GE(previewLeft, box.x - tolerance);
    EXPECT_LE(previewRight, box.x2 + tolerance);
    // Condensed to fill the box, not cut.
    EXPECT_GE(previewRight, box.x2 - 4);

    const auto [printLeft, printRight] = inkSpan(print(mShipped), 300, box.y, box.y2, dark);
    EXPECT_GE(printLeft, box.x - tolerance);
    EXPECT_LE(printRight, box.x2 + tolerance);
    EXPECT_GE(printRight, box.x2 - 4);
}

TEST_P(FittedForm, AsAUserStyleTheNameRunsOnAsBefore)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const QStringList user = asUserStyle(mShipped);
    const Box box = nameBox(user);
    // Without fitting the far corners are never boxes: the form draws exactly
    // as one whose text items have none.
    const QImage drawn = preview(user);
    EXPECT_EQ(drawn, preview(withoutBoxes(user)));
    EXPECT_GT(inkSpan(drawn, 96, box.y, box.y2, black).second, box.x2 + 20);
    EXPECT_GT(inkSpan(print(user), 300, box.y, box.y2, dark).second, box.x2 + 20);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FittedForm, ::testing::ValuesIn(Forms));

} // namespace
