#pragma once

#include "text/Fixed4.h"

#include <QString>

// The values of the selected text item that the style editor shows and edits.
// They start as the editor's controls start: position 0, pitch 0, size "12",
// font "ＭＳ 明朝", no decoration, colours 0.
struct HeldItem
{
    Fixed4 x;
    Fixed4 y;
    Fixed4 x2; // the far corner of the text, computed by the item services
    Fixed4 y2;
    Fixed4 shadowDx;
    Fixed4 shadowDy;
    int secondColour = 0;
    QString fontName = QStringLiteral("ＭＳ 明朝");
    QString sizeText = QStringLiteral("12"); // points, as the size field shows it
    QString decoration;                      // "太字", "斜体", "太字斜体" or empty
    int writingMode = 0;
    Fixed4 pitch;
    int colour = 0;
    QString text;
};
