/*
 * Converts between the held values of a text item and the font dialog's FontChoice. choiceOf reads
 * them, and apply writes them back through decorationOf and valueOf. colourOf and valueOf are
 * inverses over the low three bytes, with red in the lowest byte.
 */
#include "style/ItemFont.h"

#include "style/HeldItem.h"

namespace ItemFont {

FontChoice choiceOf(const HeldItem &item)
{
    FontChoice choice;
    choice.family = item.fontName;
    bool whole = false;
    const int size = item.sizeText.toInt(&whole);
    // "12.5" or empty text gives 0 points.
    choice.pointSize = whole ? size : 0;
    choice.bold = item.decoration == u"太字" || item.decoration == u"太字斜体";
    choice.italic = item.decoration == u"斜体" || item.decoration == u"太字斜体";
    choice.colour = colourOf(item.colour);
    return choice;
}

void apply(const FontChoice &choice, HeldItem &item)
{
    item.fontName = choice.family;
    item.sizeText = QString::number(choice.pointSize);
    item.decoration = decorationOf(choice);
    item.colour = valueOf(choice.colour);
}

QString decorationOf(const FontChoice &choice)
{
    // Underline or strike-out clears the decoration even when bold or italic is also chosen.
    if (choice.underline || choice.strikeOut)
        return {};
    if (choice.bold && choice.italic)
        return QStringLiteral("太字斜体");
    if (choice.bold)
        return QStringLiteral("太字");
    if (choice.italic)
        return QStringLiteral("斜体");
    return {};
}

QColor colourOf(int value)
{
    // 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

int valueOf(const QColor &colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace ItemFont
