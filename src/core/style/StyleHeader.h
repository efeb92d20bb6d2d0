#pragma once

#include "text/Fixed4.h"

#include <QString>

// Line 0 of a style: version, whole-form offsets and the paper the style was
// laid out for. The panel width and zoom it also holds are written, never read.
struct StyleHeader
{
    QString version;
    // The whole-form offset in mm, to the tenth as the offset fields show it
    // ("2.95" reads as 2.9, "-1.55" as -1.5); text that is no number reads as 0.
    Fixed4 offsetX;
    Fixed4 offsetY;
    int paperSize = 0; // the printer driver's paper-size number
    bool landscape = false;
    int paperSource = 0; // the printer driver's paper-source number
    // Texts too wide for their boxes are condensed (field 10 "1"); the shipped
    // forms do, a user's own style does not until the user says so.
    bool fitTexts = false;

    // The header of a new empty style.
    static QString newStyleLine();

    // Only fields followed by ";" count, so a header that ends without ";"
    // loses its last field. Throws ConversionError when the paper size is not
    // an integer, as for a file whose first line is not a header.
    static StyleHeader read(const QString &line);

    // fitTexts of a header line; false for a line that is no header.
    static bool fitsTexts(const QString &line);

    // The current header line: these paper values with the given offsets, left
    // panel width and zoom. Always "Ver1.2".
    QString line(const QString &offsetXText, const QString &offsetYText, int panelWidth,
                 int zoom) const;
};
