#pragma once

#include "render/PrinterSettings.h"

#include <QByteArray>
#include <QString>

// The printer-settings file (".prt"): a 1,564-byte header with the device,
// driver and port names (260 UTF-16 units each, NUL-terminated) and the
// length L of the settings block that follows, then that block. The block is
// this program's own: a signature, a version number and the settings. Later
// versions only append fields, so every version reads the fields it knows.
class PrinterSettingsFile
{
public:
    static constexpr int NameUnits = 260;
    static constexpr int HeaderSize = 3 * NameUnits * 2 + 4;
    static constexpr quint16 Version = 1;

    enum class Problem
    {
        None,
        Missing,   // no file at the path
        Truncated, // shorter than its header or its declared block
        Foreign,   // not a settings block of this program, or damaged inside
    };

    struct ReadResult
    {
        Problem problem = Problem::None;
        PrinterSettings settings;
    };

    // Names longer than 259 units are cut in the header; the block keeps the
    // printer's whole name.
    static QByteArray encode(const PrinterSettings &settings);
    static ReadResult decode(const QByteArray &bytes);

    // Writes the whole file or, on failure, leaves any earlier file as it was.
    static bool write(const QString &path, const PrinterSettings &settings);
    static ReadResult read(const QString &path);
};
