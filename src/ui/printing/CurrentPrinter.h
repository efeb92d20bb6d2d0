#pragma once

#include "render/PrinterMetrics.h"

#include <QPrinter>

// The printer the program prints to: the system's default printer, or a PDF
// printer on A4 where the machine has none, so the preview always has a sheet.
class CurrentPrinter
{
public:
    CurrentPrinter();

    QPrinter &printer() { return mPrinter; }
    // Resolution, paper and printable area as they are now; read again after
    // every change of printer or paper.
    PrinterMetrics metrics() const;

private:
    QPrinter mPrinter;
};
