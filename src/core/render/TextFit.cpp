/*
 * TextFit's static helpers. Each ofItem call builds a fresh TextBox, so a single fit keeps no
 * widths.
 */
#include "render/TextFit.h"

#include "render/SyntheticBold.h"
#include "render/TextBox.h"
#include "style/TextItemLine.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr int TextField = 20;

} // namespace

TextFit TextFit::ofItem(const QString &itemLine)
{
    return ofItem(itemLine, TextItemLine(itemLine).field(TextField));
}

TextFit TextFit::ofItem(const QString &itemLine, const QString &text)
{
    return TextBox(itemLine).fit(text);
}

qreal TextFit::condensing(qreal natural, qreal room)
{
    // The guard on natural <= 0 avoids dividing by zero. Example: 120 mm in 90 mm gives 0.75; 200
    // mm in 90 mm gives 0.45, which is raised to 0.6.
    if (natural <= room || natural <= 0)
        return 1.0;
    return std::max(FloorPercent / 100.0, room / natural);
}

qreal TextFit::drawnWidth(const QFont &font, const QString &text, bool filled)
{
    // Filled texts keep the bold font even when its bold is made up.
    const QFont drawn = !filled && SyntheticBold::applies(font) ? SyntheticBold::regular(font) : font;
    return QFontMetricsF(drawn).horizontalAdvance(text);
}
