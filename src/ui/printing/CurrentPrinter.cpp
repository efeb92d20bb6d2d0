#include "printing/CurrentPrinter.h"

#include "app/Dialogs.h"
#include "render/PrinterSettingsFile.h"

#include <QPageLayout>
#include <QPrinterInfo>

CurrentPrinter::CurrentPrinter()
{
    selectDefault();
}

PrinterMetrics CurrentPrinter::metrics() const
{
    const QRect paper = mPrinter->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = mPrinter->pageRect(QPrinter::DevicePixel).toRect();
    return PrinterMetrics::fromDevicePixels(mPrinter->logicalDpiX(), mPrinter->logicalDpiY(), paper,
                                            page);
}

void CurrentPrinter::selectDefault()
{
    mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Positions are measured from the printable area, as on the printer's own canvas.
    mPrinter->setFullPage(false);
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull() || !selectPrinter(system.printerName()))
        selectPdf(QString());
}

bool CurrentPrinter::selectPrinter(const QString &name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        return false;
    mPrinter->setOutputFileName(QString());
    mPrinter->setOutputFormat(QPrinter::NativeFormat);
    mPrinter->setPrinterName(name);
    mPrinter->setPageSize(info.defaultPageSize());
    mPrinter->setPageOrientation(QPageLayout::Portrait);
    mPrinter->setCopyCount(1);
    return true;
}

void CurrentPrinter::selectPdf(const QString &file)
{
    // An empty file name switches a printer to the system's output, so the
    // format is set after the name.
    mPrinter->setOutputFileName(file);
    mPrinter->setOutputFormat(QPrinter::PdfFormat);
    mPrinter->setPageSize(QPageSize(QPageSize::A4));
    mPrinter->setPageOrientation(QPageLayout::Portrait);
    mPrinter->setCopyCount(1);
}

PrinterSettings CurrentPrinter::settings() const
{
    PrinterSettings s;
    if (mPrinter->outputFormat() == QPrinter::NativeFormat) {
        s.printerName = mPrinter->printerName();
        s.driverName = QPrinterInfo::printerInfo(s.printerName).makeAndModel();
    } else {
        s.outputFile = mPrinter->outputFileName();
    }
    const QPageLayout layout = mPrinter->pageLayout();
    s.paperId = layout.pageSize().id();
    s.paperName = layout.pageSize().name();
    s.paperSizeMm = layout.pageSize().size(QPageSize::Millimeter);
    s.orientation = layout.orientation();
    s.marginsMm = layout.margins(QPageLayout::Millimeter);
    s.paperSource = mPrinter->paperSource();
    s.resolution = mPrinter->resolution();
    s.duplex = mPrinter->duplex();
    s.colorMode = mPrinter->colorMode();
    s.copies = mPrinter->copyCount();
    return s;
}

bool CurrentPrinter::apply(const PrinterSettings &s)
{
    if (s.printerName.isEmpty())
        selectPdf(s.outputFile);
    else if (!selectPrinter(s.printerName))
        return false;
    mPrinter->setPageSize(s.paperId == QPageSize::Custom
                              ? QPageSize(s.paperSizeMm, QPageSize::Millimeter, s.paperName)
                              : QPageSize(s.paperId));
    mPrinter->setPageOrientation(s.orientation);
    mPrinter->setPageMargins(s.marginsMm, QPageLayout::Millimeter);
    if (s.resolution > 0)
        mPrinter->setResolution(s.resolution);
    mPrinter->setPaperSource(QPrinter::PaperSource(s.paperSource));
    mPrinter->setDuplex(QPrinter::DuplexMode(s.duplex));
    mPrinter->setColorMode(QPrinter::ColorMode(s.colorMode));
    mPrinter->setCopyCount(s.copies);
    return true;
}

bool CurrentPrinter::DevModeSaveToFile(const QString &path) const
{
    return PrinterSettingsFile::write(path, settings());
}

void CurrentPrinter::DevModeLoadFromFile(const QString &path, Dialogs &dialogs)
{
    const PrinterSettingsFile::ReadResult file = PrinterSettingsFile::read(path);
    if (file.problem == PrinterSettingsFile::Problem::Missing)
        return;
    QString problem;
    if (file.problem != PrinterSettingsFile::Problem::None)
        problem = QStringLiteral("プリンタ設定ファイルを読み込めませんでした。\r\n%1").arg(path);
    else if (!apply(file.settings))
        problem = QStringLiteral("プリンタ「%1」が見つかりません。").arg(file.settings.printerName);
    if (problem.isEmpty())
        return;
    selectDefault();
    dialogs.messageBox(QStringLiteral("確認"),
                       problem + QStringLiteral("\r\n通常使うプリンタで印刷します。"));
}
