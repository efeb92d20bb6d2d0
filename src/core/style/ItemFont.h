#pragma once

#include "app/FontChoice.h"

struct HeldItem;

// The font of a text item as the font dialog shows it, and back.
namespace ItemFont {

// The held face, size (0 when the size text is not a whole number), the
// bold and italic of the decoration, and the text colour.
FontChoice choiceOf(const HeldItem &item);
// Takes the face, the size in whole points, the colour and the decoration of
// the chosen style into the held values.
void apply(const FontChoice &choice, HeldItem &item);
// Bold alone "太字", italic alone "斜体", both "太字斜体"; any other style,
// underline or strike-out included, no decoration.
QString decorationOf(const FontChoice &choice);

// A colour field's value 0x00BBGGRR and the colour it stands for.
QColor colourOf(int value);
int valueOf(const QColor &colour);

} // namespace ItemFont
