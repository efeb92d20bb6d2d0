#include "render/TextFit.h"

#include "render/SyntheticBold.h"
#include "render/TextCharacters.h"
#include "style/TextItemLine.h"
#include "text/ConversionError.h"
#include "text/NumberText.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

enum Field
{
    X = 6,
    Y = 7,
    X2 = 8,
    Y2 = 9,
    Rotation = 12,
    FontName = 14,
    FontSize = 15,
    Decoration = 16,
    WritingMode = 17,
    Pitch = 18,
    Text = 20,
    MaxLength = 22,
};

// Texts drawn a character at a time are cut to this many UTF-16 units.
constexpr qsizetype SteppedTextLimit = 256;
// Measured at a size where whole pixels no longer count.
constexpr int ReferencePixels = 1000;

qreal millimetres(Fixed4 length)
{
    return double(length.raw()) / Fixed4::Scale;
}

qreal emMillimetres(int points)
{
    return points * 25.4 / 72.0;
}

} // namespace

TextFit TextFit::ofItem(const QString &itemLine)
{
    return ofItem(itemLine, TextItemLine(itemLine).field(Text));
}

TextFit TextFit::ofItem(const QString &itemLine, const QString &wholeText)
{
    const TextItemLine line(itemLine);
    TextFit fit;
    const int maximumLength = strToIntDef(line.field(MaxLength), 0);
    QString text = wholeText;
    if (maximumLength > 0 && text.size() > maximumLength) {
        text = leadingUnits(text, maximumLength);
        fit.mCut = true;
    }

    const int mode = strToIntDef(line.field(WritingMode), -1);
    const bool horizontal = mode == 0 || mode == 2 || mode == 3;
    if (!horizontal || strToIntDef(line.field(Rotation), 0) != 0)
        return fit;
    Fixed4 x, y, x2, y2, pitch;
    int size = 0;
    try {
        x = Fixed4::parse(line.field(X));
        y = Fixed4::parse(line.field(Y));
        x2 = Fixed4::parse(line.field(X2));
        y2 = Fixed4::parse(line.field(Y2));
        pitch = Fixed4::parse(line.field(Pitch));
        size = strToInt(line.field(FontSize));
    } catch (const ConversionError &) {
        return fit;
    }
    // A right-aligned stepped text has its anchor at the box's right end.
    const Fixed4 width = pitch < Fixed4() ? x - x2 : x2 - x;
    if (width <= Fixed4() || size <= 0)
        return fit;
    fit.mHasBox = true;
    fit.mBoxWidth = width;
    const qreal em = emMillimetres(size);
    fit.mBoxLines = std::max(1, int(std::floor(millimetres(y2 - y) / em + 0.5)));
    const qreal room = millimetres(width);

    if (pitch != Fixed4()) {
        const qsizetype count = textCharacters(leadingUnits(text, SteppedTextLimit)).size();
        fit.mTextWidth = count * std::abs(millimetres(pitch));
        fit.mOverflows = fit.mTextWidth > room;
        return fit;
    }

    const QString decoration = line.field(Decoration);
    QFont font(line.field(FontName));
    font.setBold(decoration == u"太字" || decoration == u"太字斜体" || mode != 0);
    font.setItalic(decoration == u"斜体" || decoration == u"太字斜体");
    font.setPixelSize(ReferencePixels);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    fit.mTextWidth = drawnWidth(font, text, mode != 0) * em / ReferencePixels;
    const qreal scale = condensing(fit.mTextWidth, room);
    fit.mPercent = std::max(FloorPercent, int(std::floor(scale * 100 + 1e-9)));
    fit.mOverflows = fit.mTextWidth * scale > room;
    return fit;
}

qreal TextFit::condensing(qreal natural, qreal room)
{
    if (natural <= room || natural <= 0)
        return 1.0;
    return std::max(FloorPercent / 100.0, room / natural);
}

qreal TextFit::drawnWidth(const QFont &font, const QString &text, bool filled)
{
    const QFont drawn = !filled && SyntheticBold::applies(font) ? SyntheticBold::regular(font) : font;
    return QFontMetricsF(drawn).horizontalAdvance(text);
}
