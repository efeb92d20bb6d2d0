#include "printing/CurrentPrinter.h"

#include "app/Dialogs.h"
#include "render/PaperNumbers.h"
#include "render/PrinterCalibrations.h"
#include "render/PrinterSettingsFile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

// The print engine's key for the options handed to CUPS with a job, as a flat
// list of names and values. Qt keeps the key among its private print-support
// declarations; its value has been the same since Qt 5.
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options that would fit, scale or centre the page between us and the paper.
const QList<std::pair<QString, QString>> UnscaledJob{
    {QStringLiteral("print-scaling"), QStringLiteral("none")},
    {QStringLiteral("fit-to-page"), QStringLiteral("false")},
    {QStringLiteral("scaling"), QStringLiteral("100")},
    {QStringLiteral("natural-scaling"), QStringLiteral("100")},
};

// The job of a stopped batch is held; the next job is not.
const QString HoldOption = QStringLiteral("job-hold-until");

void setCupsOptions(QPrinter &printer, const QList<std::pair<QString, QString>> &wanted,
                    const QString &dropped = {})
{
    QStringList options = printer.printEngine()->property(CupsOptionsKey).toStringList();
    if (const qsizetype at = dropped.isEmpty() ? -1 : options.indexOf(dropped);
        at >= 0 && at % 2 == 0)
        options.remove(at, std::min<qsizetype>(2, options.size() - at));
    for (const auto &[name, value] : wanted) {
        const qsizetype at = options.indexOf(name);
        if (at >= 0 && at % 2 == 0 && at + 1 < options.size())
            options[at + 1] = value;
        else
            options << name << value;
    }
    printer.printEngine()->setProperty(CupsOptionsKey, options);
}

// The print system reports a paper's margins as the paper stands in the
// printer, whatever the orientation of the page. A landscape page goes onto
// the paper turned a quarter anticlockwise, so its left edge lies along the
// paper's bottom edge and its top edge along the paper's left edge.
QMarginsF turnedOnPaper(const QMarginsF &paper)
{
    return {paper.bottom(), paper.left(), paper.top(), paper.right()};
}

int pointsToPixels(qreal points, int dpi)
{
    return int(std::lround(points * dpi / 72.0));
}

} // namespace

CurrentPrinter::CurrentPrinter()
{
    selectDefault();
}

PrinterMetrics CurrentPrinter::metrics() const
{
    const QRect paper = mPrinter->paperRect(QPrinter::DevicePixel).toRect();
    return PrinterMetrics::fromDevicePixels(mPrinter->resolution(), mPrinter->resolution(), paper,
                                            printableArea());
}

QRect CurrentPrinter::printableArea() const
{
    const QRect paper = mPrinter->paperRect(QPrinter::DevicePixel).toRect();
    const QMarginsF margins = unprintableMargins();
    const int dpi = mPrinter->resolution();
    return paper.adjusted(pointsToPixels(margins.left(), dpi), pointsToPixels(margins.top(), dpi),
                          -pointsToPixels(margins.right(), dpi),
                          -pointsToPixels(margins.bottom(), dpi));
}

QMarginsF CurrentPrinter::unprintableMargins() const
{
    if (mPrinter->outputFormat() != QPrinter::NativeFormat)
        return {};
    const QPageLayout layout = mPrinter->pageLayout();
    const MarginsKey key{mPrinter->printerName(), layout.pageSize().id(),
                         layout.pageSize().size(QPageSize::Point), layout.orientation()};
    if (mMargins && mMargins->first == key)
        return mMargins->second;
    // A printer object of our own, fresh from the print system, whose layout
    // is in points: a layout that a dialog has turned to millimetres holds the
    // margins rounded.
    QPrinter fresh(QPrinter::HighResolution);
    fresh.setPrinterName(key.printer);
    fresh.setPageSize(layout.pageSize());
    fresh.setPageOrientation(QPageLayout::Portrait);
    const QMarginsF paper = fresh.pageLayout().minimumMargins();
    const QMarginsF margins =
        key.orientation == QPageLayout::Landscape ? turnedOnPaper(paper) : paper;
    mMargins = std::pair{key, margins};
    return margins;
}

void CurrentPrinter::prepareJob()
{
    // A dialog may have turned full-page mode off with a layout of its own.
    mPrinter->setFullPage(true);
    mPrinter->setCopyCount(1);
    const bool native = mPrinter->outputFormat() == QPrinter::NativeFormat;
    if (native)
        setCupsOptions(*mPrinter, UnscaledJob, HoldOption);
    mJobCalibration = native && mCalibrations ? mCalibrations->forPrinter(mPrinter->printerName())
                                              : PrinterCalibration{};
}

void CurrentPrinter::holdJob(const QString &name)
{
    // The print engine reads both when the painter ends and hands the job over.
    setCupsOptions(*mPrinter, {{HoldOption, QStringLiteral("indefinite")}});
    mPrinter->printEngine()->setProperty(QPrintEngine::PPK_DocumentName, name);
}

void CurrentPrinter::placeOnPrintableArea(QPainter &painter, Correction correction) const
{
    const QRect area = printableArea();
    painter.setTransform(QTransform::fromTranslate(area.left(), area.top()));
    // The paper's edge clips by itself; a clip as large as the paper would only
    // be written into every page of a PDF.
    if (area != mPrinter->paperRect(QPrinter::DevicePixel).toRect())
        painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    if (correction == Correction::Calibrated && !mJobCalibration.isIdentity())
        painter.setTransform(mJobCalibration.transform(mPrinter->resolution()), true);
}

void CurrentPrinter::selectDefault()
{
    mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    mPrinter->setFullPage(true);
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

bool CurrentPrinter::redirectTo(const QString &printerName)
{
    if (QPrinterInfo::printerInfo(printerName).isNull())
        return false;
    PrinterSettings s = settings();
    s.printerName = printerName;
    s.outputFile.clear();
    return apply(s);
}

void CurrentPrinter::redirectToPdf(const QString &file)
{
    PrinterSettings s = settings();
    s.printerName.clear();
    s.outputFile = file;
    apply(s);
}

void CurrentPrinter::usePaperOf(int paperNumber, bool landscape)
{
    if (const std::optional<QPageSize::PageSizeId> paper = PaperNumbers::pageSize(paperNumber))
        mPrinter->setPageSize(QPageSize(*paper));
    mPrinter->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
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
    // What the printer reports it cannot print on; the program itself adds no margin.
    const QMarginsF points = unprintableMargins();
    constexpr qreal MmPerPoint = 25.4 / 72;
    s.marginsMm = QMarginsF(points.left() * MmPerPoint, points.top() * MmPerPoint,
                            points.right() * MmPerPoint, points.bottom() * MmPerPoint);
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
