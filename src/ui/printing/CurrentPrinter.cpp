#include "printing/CurrentPrinter.h"

#include <QPageLayout>
#include <QPrinterInfo>

CurrentPrinter::CurrentPrinter() : mPrinter(QPrinter::HighResolution)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        mPrinter.setPrinterName(system.printerName());
    } else {
        mPrinter.setOutputFormat(QPrinter::PdfFormat);
        mPrinter.setPageSize(QPageSize(QPageSize::A4));
    }
    // Positions are measured from the printable area, as on the printer's own canvas.
    mPrinter.setFullPage(false);
}

PrinterMetrics CurrentPrinter::metrics() const
{
    const QRect paper = mPrinter.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = mPrinter.pageRect(QPrinter::DevicePixel).toRect();
    return PrinterMetrics::fromDevicePixels(mPrinter.logicalDpiX(), mPrinter.logicalDpiY(), paper, page);
}
