#pragma once

#include "render/PrinterCalibration.h"
#include "render/PrinterMetrics.h"
#include "render/PrinterSettings.h"

#include <QMarginsF>
#include <QPrinter>

#include <memory>
#include <optional>

class Dialogs;
class PrinterCalibrations;
class QPainter;

// The printer the program prints to: the system's default printer, or a PDF
// printer on A4 where the machine has none, so the preview always has a sheet.
//
// Positions on a form are measured from the corner of the area the printer can
// print, as the print system reports it for the chosen paper. The print
// system's own page layout keeps its margins in whole points, so jobs are laid
// out on the whole paper and the painter is moved to that corner here, to the
// device pixel.
class CurrentPrinter
{
public:
    CurrentPrinter();

    // Valid until the next selectDefault(), which starts a new printer object.
    QPrinter &printer() { return *mPrinter; }
    // Resolution, paper and printable area as they are now; read again after
    // every change of printer or paper.
    PrinterMetrics metrics() const;
    // The printable area in device pixels, the paper's top-left at (0, 0).
    QRect printableArea() const;
    // The margins the printer cannot print on, in points, around the page as
    // it is oriented: the paper's margins as the print system reports them,
    // turned with a landscape page (none for PDF).
    QMarginsF unprintableMargins() const;

    // Before each job: the whole paper, one copy, nothing that fits, scales or
    // centres the page on its way to the printer, and the printer's calibration
    // as it stands now.
    void prepareJob();
    // For a job being drawn that the user has stopped, before its painter
    // ends: it reaches the print queue held, so nothing of it prints, under a
    // name of its own that PrintQueue::withdraw finds it by.
    void holdJob(const QString &name);
    // After the painter has begun a page: its origin on the printable area's
    // corner, its drawing clipped to that area where it is smaller than the
    // paper, and the printer's calibration applied when it has one.
    enum class Correction
    {
        Calibrated,
        None
    };
    void placeOnPrintableArea(QPainter &painter,
                              Correction correction = Correction::Calibrated) const;
    // The calibrations every print applies; none until set.
    void setCalibrations(const PrinterCalibrations *calibrations) { mCalibrations = calibrations; }

    // The system's default printer, or PDF output, with all settings fresh.
    void selectDefault();
    // An installed printer with its own default paper and options; false, with
    // the printer unchanged, when no printer of that name is installed.
    bool selectPrinter(const QString &name);
    // PDF output into the file, on A4.
    void selectPdf(const QString &file);
    // Another installed printer, or PDF output, keeping the paper and options
    // chosen so far; false, with the printer unchanged, when no printer of that
    // name is installed.
    bool redirectTo(const QString &printerName);
    void redirectToPdf(const QString &file);

    // The paper a style was laid out for (its header's paper number and
    // orientation), for a printer the user has not set up; a paper number that
    // names no paper keeps the printer's own.
    void usePaperOf(int paperNumber, bool landscape);

    PrinterSettings settings() const;
    // The printer of the settings with their paper and options; false, with the
    // printer unchanged, when that printer is not installed.
    bool apply(const PrinterSettings &settings);

    // The printer-settings file. The load does nothing when the file is missing;
    // a file it cannot read, or one for a printer that is no longer installed,
    // selects the default printer and says so.
    bool DevModeSaveToFile(const QString &path) const;
    void DevModeLoadFromFile(const QString &path, Dialogs &dialogs);

private:
    struct MarginsKey
    {
        QString printer;
        QPageSize::PageSizeId paper;
        QSizeF paperPoints;
        QPageLayout::Orientation orientation;
        bool operator==(const MarginsKey &) const = default;
    };

    std::unique_ptr<QPrinter> mPrinter;
    const PrinterCalibrations *mCalibrations = nullptr;
    // The printer's correction, read from its file once per job, not per page.
    PrinterCalibration mJobCalibration;
    // Asking the print system is slow; the answer holds for one printer and paper.
    mutable std::optional<std::pair<MarginsKey, QMarginsF>> mMargins;
};
