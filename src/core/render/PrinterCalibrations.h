#pragma once

#include "render/PrinterCalibration.h"

#include <QString>

// The calibration of every printer that has one, by the printer's device
// name, kept in a file of its own in the work folder's "conf" folder.
class PrinterCalibrations
{
public:
    explicit PrinterCalibrations(QString path);

    // The printer's calibration; none (the identity) when it has none or the
    // file holds something implausible for it.
    PrinterCalibration forPrinter(const QString &device) const;
    // False, with the file unchanged, when it cannot be written.
    bool set(const QString &device, const PrinterCalibration &calibration);
    bool clear(const QString &device);

    const QString &path() const { return mPath; }

private:
    QString mPath;
};
