/*
 * Draws the calibration sheet for one printer's metrics and gives the positions the user should
 * find on it. The nominal measurements and draw() both place the crosses MarginMm from the paper's
 * edges. draw() shifts everything by the printer's unprintable offset, so the crosses land on the
 * paper where the nominal values say.
 */
#include "render/CalibrationSheet.h"

#include <QFont>
#include <QPainter>

namespace {

double mm(Fixed4 value)
{
    // Fixed4 raw units divided by Fixed4::Scale, as a double for painting.
    return double(value.raw()) / Fixed4::Scale;
}

} // namespace

CalibrationSheet::CalibrationSheet(const PrinterMetrics &printer)
    : mPrinter(printer)
{}

PrinterCalibration::Measurement CalibrationSheet::nominalAcross() const
{
    // The printer's offset, then the two cross positions twice over. With physWmm 210 they are 20
    // and 190.
    const Fixed4 first = Fixed4::fromInt(MarginMm);
    const Fixed4 second = Fixed4::fromInt(mPrinter.physWmm - MarginMm);
    return {mPrinter.offXmm, first, second, first, second};
}

PrinterCalibration::Measurement CalibrationSheet::nominalDown() const
{
    const Fixed4 first = Fixed4::fromInt(MarginMm);
    const Fixed4 second = Fixed4::fromInt(mPrinter.physHmm - MarginMm);
    return {mPrinter.offYmm, first, second, first, second};
}

void CalibrationSheet::draw(QPainter &painter) const
{
    // Dots per inch over 25.4 mm per inch gives pixels per millimetre; 600 dpi gives about 23.62.
    const double perMmX = mm(mPrinter.dpiX) / 25.4;
    const double perMmY = mm(mPrinter.dpiY) / 25.4;
    // From millimetres off the paper's edges to the painter's pixels.
    const auto at = [&](double fromLeft, double fromTop) {
        // The painter's origin is the printable area's corner, so the unprintable offset is taken
        // off before scaling.
        return QPointF((fromLeft - mm(mPrinter.offXmm)) * perMmX,
                       (fromTop - mm(mPrinter.offYmm)) * perMmY);
    };
    painter.save();
    // Without antialiasing, each line covers whole device pixels instead of being blended into its
    // neighbours, which keeps the marks sharp to measure.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A 0.1 mm line, but never thinner than one pixel, so it still shows at low resolutions.
    QPen pen(Qt::black, std::max(1.0, 0.1 * perMmX));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(int(2.5 * perMmY));
    painter.setFont(font);

    const double left = MarginMm;
    const double right = double(mPrinter.physWmm - MarginMm);
    const double top = MarginMm;
    const double bottom = double(mPrinter.physHmm - MarginMm);
    for (const double x : {left, right}) {
        for (const double y : {top, bottom}) {
            painter.drawLine(at(x - 8, y), at(x + 8, y));
            painter.drawLine(at(x, y - 8), at(x, y + 8));
            // Rulers from the cross to the nearer edges, a tick a millimetre,
            // a longer one every five.
            const double towardX = x == left ? -1 : 1;
            // Left and top crosses get rulers running toward the left and top edges; with MarginMm
            // 20 the twentieth tick lands on the edge.
            const double towardY = y == top ? -1 : 1;
            for (int k = 1; k <= MarginMm; ++k) {
                const double tick = k % 5 == 0 ? 3 : 1.5;
                // Each ruler sits 10 mm from the cross's centre, beyond the 8 mm arms, so ticks
                // and arms do not overlap.
                painter.drawLine(at(x + towardX * k, y + 10), at(x + towardX * k, y + 10 + tick));
                painter.drawLine(at(x + 10, y + towardY * k), at(x + 10 + tick, y + towardY * k));
            }
            const QString label = QStringLiteral("左端から %1 mm / 上端から %2 mm")
                                      .arg(x, 0, 'f', 1)
                                      .arg(y, 0, 'f', 1);
            // Labels go right of the left crosses and 60 mm left of the right ones, below the top
            // crosses and above the bottom ones, so they stay on the sheet.
            const QPointF textAt = at(x == left ? x + 2 : x - 60, y + (y == top ? 18 : -15));
            painter.drawText(textAt, label);
        }
    }
    // The instruction sits at the left margin halfway down the paper.
    painter.drawText(at(left, double(mPrinter.physHmm) / 2),
                     QStringLiteral("印刷位置の校正: 用紙の左端と上端から、各十字の中心までの距離を"
                                    "0.1 mm まで測ってください。"));
    painter.restore();
}
