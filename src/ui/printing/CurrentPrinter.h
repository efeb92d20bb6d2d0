#pragma once

#include "render/PrinterMetrics.h"
#include "render/PrinterSettings.h"

#include <QPrinter>

#include <memory>

class Dialogs;

// The printer the program prints to: the system's default printer, or a PDF
// printer on A4 where the machine has none, so the preview always has a sheet.
class CurrentPrinter
{
public:
    CurrentPrinter();

    // Valid until the next selectDefault(), which starts a new printer object.
    QPrinter &printer() { return *mPrinter; }
    // Resolution, paper and printable area as they are now; read again after
    // every change of printer or paper.
    PrinterMetrics metrics() const;

    // The system's default printer, or PDF output, with all settings fresh.
    void selectDefault();
    // An installed printer with its own default paper and options; false, with
    // the printer unchanged, when no printer of that name is installed.
    bool selectPrinter(const QString &name);
    // PDF output into the file, on A4.
    void selectPdf(const QString &file);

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
    std::unique_ptr<QPrinter> mPrinter;
};
