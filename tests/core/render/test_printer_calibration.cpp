/*
 * Checks PrinterCalibration and PrinterCalibrations. PrinterCalibration turns measurements of a
 * printed test sheet into an offset and a scale per axis, and then into a device transform.
 * PrinterCalibrations keeps one calibration per printer name in an ini file. fromMeasurements
 * takes one Measurement per axis and yields no value when the measured marks are reversed or
 * coincide.
 */
#include "render/PrinterCalibration.h"
#include "render/PrinterCalibrations.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Parses millimetre text into Fixed4 so cases can be written as decimals.
Fixed4 mm(const char *text)
{
    return Fixed4::parse(QString::fromLatin1(text));
}

TEST(PrinterCalibration, CorrectsWhatTheSheetMeasured)
{
    // The scale is the nominal span over the measured span. In the last case that is 170 / 171.7 =
    // 0.9901, which also brings 20.2 back to 20 and leaves no offset. A shift with an unchanged
    // span becomes a negative offset of the same size.
    const struct
    {
        const char *what;
        PrinterCalibration::Measurement measured; // inset, nominal 1, 2, measured 1, 2
        Fixed4 offset;
        Fixed4 scale;
    } cases[] = {
        {"on the mark", {mm("3.5"), mm("20"), mm("190"), mm("20"), mm("190")}, Fixed4(), mm("1")},
        {"half a millimetre late",
         {mm("0"), mm("20"), mm("190"), mm("20.5"), mm("190.5")},
         mm("-0.5"),
         mm("1")},
        {"from the printable corner",
         {mm("3"), mm("20"), mm("190"), mm("21"), mm("191")},
         mm("-1"),
         mm("1")},
        {"one percent large",
         {mm("0"), mm("20"), mm("190"), mm("20.2"), mm("191.9")},
         Fixed4(),
         mm("0.9901")},
    };
    for (const auto &c : cases) {
        const std::optional<PrinterCalibration> calibration =
            PrinterCalibration::fromMeasurements(c.measured, c.measured);
        ASSERT_TRUE(calibration) << c.what;
        EXPECT_EQ(calibration->offsetXmm, c.offset) << c.what;
        EXPECT_EQ(calibration->offsetYmm, c.offset) << c.what;
        EXPECT_EQ(calibration->scaleX, c.scale) << c.what;
        EXPECT_EQ(calibration->scaleY, c.scale) << c.what;
    }

    const PrinterCalibration::Measurement fine{mm("0"), mm("20"), mm("190"), mm("20"), mm("190")};
    const PrinterCalibration::Measurement swapped{mm("0"), mm("20"), mm("190"), mm("190"),
                                                  mm("20")};
    const PrinterCalibration::Measurement together{mm("0"), mm("20"), mm("190"), mm("20"),
                                                   mm("20")};
    // Marks measured in reverse order or at one place give no calibration. A 160 mm span for a
    // nominal 170 still gives one, but isPlausible rejects its scale of about 1.0625.
    EXPECT_FALSE(PrinterCalibration::fromMeasurements(fine, swapped));
    EXPECT_FALSE(PrinterCalibration::fromMeasurements(together, fine));
    const PrinterCalibration::Measurement stretched{mm("0"), mm("20"), mm("190"), mm("20"),
                                                    mm("180")};
    EXPECT_FALSE(PrinterCalibration::fromMeasurements(stretched, fine)->isPlausible());
}

TEST(PrinterCalibration, MovesAndScalesFromThePrintableCorner)
{
    const PrinterCalibration c{mm("0.5"), mm("-0.3"), mm("1.01"), mm("0.99")};
    // At 600 dpi 0.5 mm is 11.81 pixels and -0.3 mm -7.09: the offset moves by
    // the nearest whole pixels, 12 and -7 (not 11 and -8, cut down).
    const QTransform t = c.transform(600);
    EXPECT_EQ(t.dx(), 12);
    EXPECT_EQ(t.dy(), -7);
    // A line at 150 mm lands at 152.0 mm across and 148.2 mm down, within half a pixel.
    const QPointF at = t.map(QPointF(150 * 600 / 25.4, 150 * 600 / 25.4));
    EXPECT_NEAR(at.x() * 25.4 / 600, 152.0, 0.5 * 25.4 / 600);
    EXPECT_NEAR(at.y() * 25.4 / 600, 148.2, 0.5 * 25.4 / 600);
}

TEST(PrinterCalibrations, KeepOneCorrectionPerPrinter)
{
    QTemporaryDir dir;
    PrinterCalibrations file(dir.filePath(QStringLiteral("printer-calibration.ini")));
    const PrinterCalibration office{mm("0.5"), mm("-0.3"), mm("1.01"), mm("0.99")};
    const PrinterCalibration label{mm("-1.2"), mm("0"), mm("1"), mm("0.985")};
    const QString officeName = QStringLiteral("Office/2F 複合機");
    // The name holds a slash and non-ASCII text, which must survive as an ini key. Its prefix
    // "Office" must not match it.
    ASSERT_TRUE(file.set(officeName, office));
    ASSERT_TRUE(file.set(QStringLiteral("Label"), label));

    const PrinterCalibrations reread(file.path());
    EXPECT_EQ(reread.forPrinter(officeName), office);
    EXPECT_EQ(reread.forPrinter(QStringLiteral("Label")), label);
    EXPECT_TRUE(reread.forPrinter(QStringLiteral("Office")).isIdentity());

    // Clearing one printer must leave the other entry in place and make the cleared printer read
    // back as the identity.
    ASSERT_TRUE(file.clear(officeName));
    EXPECT_TRUE(file.forPrinter(officeName).isIdentity());
    EXPECT_EQ(file.forPrinter(QStringLiteral("Label")), label);
}

} // namespace
