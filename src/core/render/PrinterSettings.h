#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

// The printer the user chose and its driver settings, as plain values that
// outlive the run in the printer-settings file. The numbered options use the
// print system's own numbering (QPrinter's enums).
struct PrinterSettings
{
    QString printerName; // empty: PDF output to outputFile
    QString driverName;  // the printer's make and model, for information
    QString portName;

    QPageSize::PageSizeId paperId = QPageSize::A4; // Custom: the size below
    QString paperName;
    QSizeF paperSizeMm{210, 297};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int paperSource = 0; // QPrinter::PaperSource
    QMarginsF marginsMm;
    int resolution = 0; // dots per inch; 0 keeps the printer's own
    int duplex = 0;     // QPrinter::DuplexMode
    int colorMode = 1;  // QPrinter::ColorMode
    int copies = 1;
    QString outputFile; // PDF output only

    bool operator==(const PrinterSettings &) const = default;
};
