#pragma once

#include "style/Millimetres.h"
#include "style/StyleNames.h"

#include <QString>

class StyleRecord;

enum class WritingMode { Horizontal, Vertical, BoldFill, Gradient, Rotated };

// The fields of a "char" or "data" item, which are drawn alike.
struct TextItem {
    Millimetres x; // the anchor; X = 0 is not drawn
    Millimetres y;
    Millimetres x2; // the far corner, kept for the editor
    Millimetres y2;
    Millimetres shadowDx;
    Millimetres shadowDy;
    int rotation = 0;     // whole degrees, counter-clockwise
    int secondColour = 0; // shadow colour and gradient end colour, 0x00BBGGRR
    QString fontName;
    int fontSize = 0; // points
    FontDecoration decoration = FontDecoration::Regular;
    int writingMode = 0; // as stored
    Millimetres pitch;   // 0: the font's own spacing; negative: the anchor ends the text
    int colour = 0;
    QString text;
    bool noPrint = false;
    int maxLength = 0; // greater than 0 cuts the text

    static TextItem read(const StyleRecord &record);

    bool isDrawn() const { return x != Millimetres(); }
    bool hasShadow() const { return shadowDx != Millimetres() || shadowDy != Millimetres(); }
    // A rotation forces the rotated mode; an unknown mode is drawn vertical.
    WritingMode drawnMode() const;
};
