#pragma once

#include "text/Fixed4.h"

#include <QTransform>

#include <optional>

// How one printer misplaces a print, corrected: every position X on the
// printable area prints at offset + scale × X instead. Offsets are whole tenths
// of a millimetre, scales four decimals.
struct PrinterCalibration
{
    static constexpr qint64 LowestScale = 9800; // ten-thousandths
    static constexpr qint64 HighestScale = 10200;

    Fixed4 offsetXmm;
    Fixed4 offsetYmm;
    Fixed4 scaleX = Fixed4::fromInt(1);
    Fixed4 scaleY = Fixed4::fromInt(1);

    bool isIdentity() const { return *this == PrinterCalibration{}; }
    // Both scales within 0.98 to 1.02.
    bool isPlausible() const;
    // The correction in the printer's pixels at its resolution, the offset
    // rounded to the nearest pixel.
    QTransform transform(int dpi) const;

    // What one axis of the calibration sheet measured: two marks printed at
    // nominal distances from the paper's edge, and where the user found them.
    struct Measurement
    {
        Fixed4 printableInset; // where the printable area starts, from the edge
        Fixed4 nominalFirst;
        Fixed4 nominalSecond;
        Fixed4 measuredFirst;
        Fixed4 measuredSecond;
    };
    // The correction that puts both marks where they belong; nothing when the
    // measurements cannot be right (the marks coincide or swap).
    static std::optional<PrinterCalibration> fromMeasurements(const Measurement &across,
                                                              const Measurement &down);

    bool operator==(const PrinterCalibration &) const = default;
};
