#pragma once

#include "style/Millimetres.h"

#include <QString>

class StyleRecord;

// A picture file drawn into a rectangle.
struct ImageItem {
    bool frame = false; // draw a black outline, printed even when the picture is not
    Millimetres x;
    Millimetres y;
    Millimetres width;
    Millimetres height;
    int sizing = 0; // 0: natural size, otherwise fit to width x height
    QString file;
    bool noPrint = true; // a missing or non-integer flag keeps pictures off the printer

    static ImageItem read(const StyleRecord &record);

    // The file as written or, when nothing exists there, the file of the same
    // name in styleFolder; empty when neither exists. Styles made on Windows
    // write "\" between folders, so both separators are understood.
    QString resolvedFile(const QString &styleFolder) const;
};
