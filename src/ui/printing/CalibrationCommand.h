#pragma once

class CurrentPrinter;
class PrinterCalibrations;
class QString;
class Session;

// "印刷位置の校正…": prints the calibration sheet on a printer the user picks,
// takes what the user measured on it, and keeps the correction for that
// printer. Entering the sheet's own figures removes a printer's correction.
class CalibrationCommand
{
public:
    CalibrationCommand(Session &session, CurrentPrinter &printer,
                       PrinterCalibrations &calibrations);

    void run();

    // One job with the sheet, uncorrected; false when the job failed.
    static bool printSheet(CurrentPrinter &printer, const QString &documentName);

private:
    void tell(const QString &text) const;

    Session &mSession;
    CurrentPrinter &mPrinter;
    PrinterCalibrations &mCalibrations;
};
