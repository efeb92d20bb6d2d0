#include "render/PrinterCalibration.h"

#include <cmath>

namespace {

bool scaleInRange(Fixed4 scale)
{
    return scale.raw() >= PrinterCalibration::LowestScale &&
           scale.raw() <= PrinterCalibration::HighestScale;
}

double toDouble(Fixed4 value)
{
    return double(value.raw()) / Fixed4::Scale;
}

struct Axis
{
    Fixed4 offset;
    Fixed4 scale;
};

// Uncorrected, a position X on the printable area prints at a + b × X from the
// paper's edge, where it belongs at o + X (o the printable area's inset). The
// correction X' = d + s × X with a + b × X' = o + X gives s = 1 / b and
// d = (o − a) / b.
std::optional<Axis> solve(const PrinterCalibration::Measurement &m)
{
    const double inset = toDouble(m.printableInset);
    const double first = toDouble(m.nominalFirst) - inset;
    const double span = toDouble(m.nominalSecond) - toDouble(m.nominalFirst);
    const double measuredSpan = toDouble(m.measuredSecond) - toDouble(m.measuredFirst);
    if (span <= 0 || measuredSpan <= 0)
        return std::nullopt;
    const double b = measuredSpan / span;
    const double a = toDouble(m.measuredFirst) - b * first;
    return Axis{Fixed4::fromRaw(std::llround((inset - a) / b * 10) * 1000),
                Fixed4::fromRaw(std::llround(Fixed4::Scale / b))};
}

} // namespace

bool PrinterCalibration::isPlausible() const
{
    return scaleInRange(scaleX) && scaleInRange(scaleY);
}

QTransform PrinterCalibration::transform(int dpi) const
{
    // The offset moves the print by whole device pixels, the nearest ones: a
    // part of a pixel would be cut off on the way to the paper, always toward
    // the top-left.
    const auto pixels = [dpi](Fixed4 mm) { return double(mulDiv(mm.raw(), dpi, 254000)); };
    return QTransform(toDouble(scaleX), 0, 0, toDouble(scaleY), pixels(offsetXmm),
                      pixels(offsetYmm));
}

std::optional<PrinterCalibration> PrinterCalibration::fromMeasurements(const Measurement &across,
                                                                       const Measurement &down)
{
    const std::optional<Axis> x = solve(across);
    const std::optional<Axis> y = solve(down);
    if (!x || !y)
        return std::nullopt;
    return PrinterCalibration{x->offset, y->offset, x->scale, y->scale};
}
