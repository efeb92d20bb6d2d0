#pragma once

#include "render/PrinterCalibration.h"
#include "render/PrinterMetrics.h"

class QPainter;

// The sheet a user prints to measure where a printer puts things: a cross near
// each corner at a whole number of millimetres from the paper's edges, each
// labelled with those distances and with a millimetre ruler running to the
// edge, so that what the user measures can be checked on the sheet itself.
class CalibrationSheet
{
public:
    static constexpr int MarginMm = 20; // crosses this far from the nearest edges

    explicit CalibrationSheet(const PrinterMetrics &printer);

    // Where the crosses should be, from the paper's left and top edges.
    PrinterCalibration::Measurement nominalAcross() const;
    PrinterCalibration::Measurement nominalDown() const;

    // Draws on a painter whose origin is the printable area's corner, at the
    // printer's resolution.
    void draw(QPainter &painter) const;

private:
    PrinterMetrics mPrinter;
};
