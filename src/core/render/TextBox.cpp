#include "render/TextBox.h"

#include "render/TextCharacters.h"
#include "style/TextItemLine.h"
#include "text/ConversionError.h"
#include "text/NumberText.h"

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
    MaxLength = 22,
};

// Texts drawn a character at a time are cut to this many UTF-16 units.
constexpr qsizetype SteppedTextLimit = 256;
// Measured unhinted, so whole pixels do not count (an advance is exact to a
// 64th of a pixel, 1/12800 em), and at a size whose glyphs the font engine
// keeps once loaded (up to 255 pixels): larger glyphs are read from the font
// file again for every text measured, which made measuring four times slower.
constexpr int ReferencePixels = 200;
// Enough for the distinct texts of a long batch in one item; past it the
// widths are measured afresh.
constexpr qsizetype RememberedWidths = 20000;

qreal millimetres(Fixed4 length)
{
    return double(length.raw()) / Fixed4::Scale;
}

qreal emMillimetres(int points)
{
    return points * 25.4 / 72.0;
}

} // namespace

TextBox::TextBox(const QString &itemLine)
{
    const TextItemLine line(itemLine);
    mMaximumLength = strToIntDef(line.field(MaxLength), 0);
    const int mode = strToIntDef(line.field(WritingMode), -1);
    const bool horizontal = mode == 0 || mode == 2 || mode == 3;
    if (!horizontal || strToIntDef(line.field(Rotation), 0) != 0)
        return;
    Fixed4 x, y, x2, y2;
    int size = 0;
    try {
        x = Fixed4::parse(line.field(X));
        y = Fixed4::parse(line.field(Y));
        x2 = Fixed4::parse(line.field(X2));
        y2 = Fixed4::parse(line.field(Y2));
        mPitch = Fixed4::parse(line.field(Pitch));
        size = strToInt(line.field(FontSize));
    } catch (const ConversionError &) {
        mPitch = Fixed4();
        return;
    }
    // A right-aligned stepped text has its anchor at the box's right end.
    mWidth = mPitch < Fixed4() ? x - x2 : x2 - x;
    if (mWidth <= Fixed4() || size <= 0)
        return;
    mHasBox = true;
    mEm = emMillimetres(size);
    mLines = std::max(1, int(std::floor(millimetres(y2 - y) / mEm + 0.5)));
    mFilled = mode != 0;
    const QString decoration = line.field(Decoration);
    mFont = QFont(line.field(FontName));
    mFont.setBold(decoration == u"太字" || decoration == u"太字斜体" || mFilled);
    mFont.setItalic(decoration == u"斜体" || decoration == u"太字斜体");
    mFont.setPixelSize(ReferencePixels);
    mFont.setKerning(false);
    mFont.setHintingPreference(QFont::PreferNoHinting);
}

TextFit TextBox::fit(const QString &wholeText)
{
    TextFit fit;
    QString text = wholeText;
    if (cuts(text)) {
        text = leadingUnits(text, mMaximumLength);
        fit.mCut = true;
    }
    if (!mHasBox)
        return fit;
    fit.mHasBox = true;
    fit.mBoxWidth = mWidth;
    fit.mBoxLines = mLines;
    const qreal room = millimetres(mWidth);

    if (stepped()) {
        const qsizetype count = textCharacters(leadingUnits(text, SteppedTextLimit)).size();
        fit.mTextWidth = count * std::abs(millimetres(mPitch));
        fit.mOverflows = fit.mTextWidth > room;
        return fit;
    }

    fit.mTextWidth = measuredWidth(text);
    const qreal scale = TextFit::condensing(fit.mTextWidth, room);
    fit.mPercent = std::max(TextFit::FloorPercent, int(std::floor(scale * 100 + 1e-9)));
    fit.mOverflows = fit.mTextWidth * scale > room;
    return fit;
}

qreal TextBox::measuredWidth(const QString &text)
{
    const auto known = mWidths.constFind(text);
    if (known != mWidths.constEnd())
        return *known;
    if (mWidths.size() >= RememberedWidths)
        mWidths.clear();
    const qreal width = TextFit::drawnWidth(mFont, text, mFilled) * mEm / ReferencePixels;
    mWidths.insert(text, width);
    return width;
}
