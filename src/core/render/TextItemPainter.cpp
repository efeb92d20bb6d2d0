/*
 * Draws one text item, read from a field list, onto a QPainter in one of five modes chosen from
 * its fields. draw reads the fields into an Item and sets the family and style on the canvas font,
 * which is shared with other painters. It then calls drawOnce for the shadow, when there is an
 * offset, and for the text. drawOnce sets the pen, sizes the font and, under a Condensed scope,
 * hands off to the mode's drawer. Horizontal and vertical texts go through drawRun, which picks
 * the synthetic-bold path or the shaped-text cache; filled texts use FilledTextCache, rotated
 * texts build their own font, and reachingDevice trims texts that would run off the device.
 */
#include "render/TextItemPainter.h"

#include "render/CanvasStyles.h"
#include "render/DrawContext.h"
#include "render/FilledTextCache.h"
#include "render/ItemFieldReader.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/ShapedTextCache.h"
#include "render/SyntheticBold.h"
#include "render/TextCharacters.h"
#include "render/TextFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

// Texts drawn a character at a time are cut to this many UTF-16 units.
constexpr qsizetype SteppedTextLimit = 256;

void prepareFont(QFont &font)
{
    // Glyph edges come out without antialiasing, and with kerning off each character's advance
    // does not depend on its neighbour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
}

// The leading characters of a text drawn from `left` that can reach the
// painter's device: a long text runs off the page, and outlining what cannot
// show would cost time in proportion to it.
QString reachingDevice(const QPainter &painter, const QFontMetrics &metrics, const QString &text,
                       int left)
{
    // A recording has no edge; it is drawn somewhere else later.
    if (painter.device()->devType() == QInternal::Picture)
        return text;
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    // The device rectangle is mapped back through the inverse transform, so room is in the same
    // logical units as left; a left at or past the right edge gives no room and an empty text.
    const int room = painter.transform().inverted().mapRect(device).right() - left;
    if (room <= 0)
        return {};
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    // The shortest prefix that reaches past the right edge, found by halving.
    qsizetype low = 0;
    qsizetype high = text.size();
    // Binary search: low ends at the shortest prefix length whose advance exceeds room, and such a
    // prefix exists because the whole text was just found wider. Example with 10 px per character,
    // room 50 and 10 characters: middles 5, 8, 7 and 6 leave low at 6, and the cut below becomes
    // 7.
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) > room)
            high = middle;
        else
            low = middle + 1;
    }
    // One character beyond that prefix is kept, and a high surrogate at the cut pulls in its low
    // surrogate so a pair is never split.
    qsizetype cut = std::min(text.size(), low + 1);
    if (cut < text.size() && text.at(cut - 1).isHighSurrogate())
        ++cut;
    return text.left(cut);
}

// Draws narrower from the anchor on while it lives, alike on every target.
class Condensed
{
public:
    // Scales x about anchorX only when scale is below 1: translating to the anchor, scaling and
    // translating back keeps the anchor fixed while everything right of it shrinks. save here and
    // restore in the destructor bracket this, and copying is deleted so restore runs once.
    Condensed(QPainter &painter, int anchorX, qreal scale)
        : mPainter(painter)
        , mActive(scale < 1.0)
    {
        if (!mActive)
            return;
        mPainter.save();
        mPainter.translate(anchorX, 0);
        mPainter.scale(scale, 1.0);
        mPainter.translate(-anchorX, 0);
    }
    ~Condensed()
    {
        if (mActive)
            mPainter.restore();
    }
    Condensed(const Condensed &) = delete;
    Condensed &operator=(const Condensed &) = delete;

private:
    QPainter &mPainter;
    bool mActive;
};

} // namespace

TextItemPainter::TextItemPainter(RenderCanvas &canvas, QPainter &painter,
                                 const DrawContext &context, const RenderOptions &options,
                                 FilledTextCache &filledTexts, ShapedTextCache &shapedTexts,
                                 bool fitTexts)
    : mCanvas(canvas)
    , mPainter(painter)
    , mContext(context)
    , mOptions(options)
    , mFilledTexts(filledTexts)
    , mShapedTexts(shapedTexts)
    , mFitTexts(fitTexts)
{}

bool TextItemPainter::draw(ItemFieldReader &fields)
{
    Item item;
    // Each call consumes the next field, so the reads must stay in this order, even for values
    // that are not kept.
    item.x = fields.millimetres();
    item.y = fields.millimetres();
    // The far corner: the box on a style that fits its texts, otherwise kept for
    // the editor; a number either way.
    item.x2 = fields.millimetres();
    // The fourth coordinate is read only to move past it.
    fields.millimetres();
    const Fixed4 shadowX = fields.millimetres();
    const Fixed4 shadowY = fields.millimetres();
    item.rotation = fields.intOr(0);
    item.secondColour = fields.colour();
    item.face = fields.text();
    item.size = fields.strictInt();
    const FontDecoration decoration = decorationFromName(fields.text());
    const int mode = fields.strictInt();
    item.pitch = fields.millimetres();
    const QColor colour = fields.colour();
    item.text = fields.text();
    item.noPrint = fields.takenInt() == 1;
    item.maximumLength = fields.takenInt();

    QFont &font = mCanvas.font();
    font.setFamily(item.face);
    font.setBold(decoration.bold);
    font.setItalic(decoration.italic);

    // A nonzero rotation wins over the mode number. The numbers 0, 2, 3 and 4 pick their modes,
    // and every other number, 1 or 7 alike, gives Vertical.
    if (item.rotation != 0)
        item.mode = Mode::Rotated;
    else if (mode == 0)
        item.mode = Mode::Horizontal;
    else if (mode == 2)
        item.mode = Mode::Filled;
    else if (mode == 3)
        item.mode = Mode::Gradient;
    else if (mode == 4)
        item.mode = Mode::Rotated;
    else
        item.mode = Mode::Vertical;

    // The shadow is drawn first, in the second colour and moved by the shadow offset, so the text
    // is drawn over it.
    if (shadowX != Fixed4() || shadowY != Fixed4())
        drawOnce(item, item.x + shadowX, item.y + shadowY, item.secondColour);
    drawOnce(item, item.x, item.y, colour);
    // The item counts as not printed only on print passes and only when its no-print field was
    // exactly 1.
    return !(mContext.printing() && item.noPrint);
}

void TextItemPainter::drawOnce(const Item &item, Fixed4 x, Fixed4 y, QColor colour)
{
    // An x of exactly zero draws nothing, and this also drops a shadow whose offset brings x back
    // to zero.
    if (x == Fixed4() || item.text.isEmpty() || (mContext.printing() && item.noPrint))
        return;
    const QString text =
        item.maximumLength > 0 ? leadingUnits(item.text, item.maximumLength) : item.text;
    if (text.isEmpty())
        return;

    mCanvas.setBrushKind(BrushKind::Clear);
    mCanvas.applyTo(mPainter, QPen(colour));
    if (item.mode == Mode::Rotated) {
        drawRotated(item, text, x, y);
        return;
    }

    const int pixels = mContext.fontPixelSize(item.size);
    if (pixels < 1)
        return;
    QFont &font = mCanvas.font();
    font.setPixelSize(pixels);
    prepareFont(font);
    // Condensed lives to the end of this function, so the mode's drawing happens under its scale
    // and the painter is restored on return; Rotated returned above and never gets here.
    const Condensed condensed(mPainter, mContext.position(x, y).x(), condensing(item, text, x));
    switch (item.mode) {
    case Mode::Horizontal:
        drawHorizontal(item, text, x, y);
        break;
    case Mode::Vertical:
        drawVertical(item, text, x, y);
        break;
    case Mode::Filled:
    case Mode::Gradient:
        drawFilled(item, text, x, y, colour);
        break;
    case Mode::Rotated:
        break;
    }
}

qreal TextItemPainter::condensing(const Item &item, const QString &text, Fixed4 x) const
{
    const bool stepped = item.mode == Mode::Horizontal && item.pitch != Fixed4();
    // Scaling applies only with fitting on and a far corner right of x, and only for Horizontal
    // without pitch, Filled and Gradient; stepped and vertical texts keep their own spacing.
    if (!mFitTexts || item.mode == Mode::Vertical || stepped || item.x2 <= item.x)
        return 1.0;
    // A shadow's box moves with it.
    const int room = mContext.position(x + (item.x2 - item.x), Fixed4()).x() -
                     mContext.position(x, Fixed4()).x();
    // A copy, so making it bold to measure filled and gradient texts, which drawFilled draws bold,
    // leaves the canvas font as it is.
    QFont font = mCanvas.font();
    if (item.mode != Mode::Horizontal)
        font.setBold(true);
    return TextFit::condensing(TextFit::drawnWidth(font, text, item.mode != Mode::Horizontal),
                               room);
}

void TextItemPainter::drawHorizontal(const Item &item, const QString &text, Fixed4 x, Fixed4 y)
{
    mPainter.setFont(mCanvas.font());
    const int ascent = QFontMetrics(mCanvas.font()).ascent();
    if (item.pitch == Fixed4()) {
        const QPoint at = mContext.position(x, y);
        // Positions are cell tops, and the baseline sits one ascent lower.
        drawRun(at.x(), at.y() + ascent, text);
        return;
    }
    const QStringList characters = textCharacters(leadingUnits(text, SteppedTextLimit));
    Fixed4 step = item.pitch;
    // A negative pitch runs the characters leftwards from the anchor: the start moves back by the
    // whole run and then steps forward. Example: pitch −2 mm, x 10 mm and three characters start
    // at 4 mm, so the characters sit at 4, 6 and 8 mm.
    if (step < Fixed4()) {
        step = -step;
        x = x - step * characters.size();
    }
    for (const QString &character : characters) {
        drawCharacter(character, x, y, ascent);
        x = x + step;
    }
}

void TextItemPainter::drawVertical(const Item &item, const QString &text, Fixed4 x, Fixed4 y)
{
    mPainter.setFont(mCanvas.font());
    const int ascent = QFontMetrics(mCanvas.font()).ascent();
    const QStringList characters = textCharacters(text);
    // Without a pitch, characters step by half the point size taken as millimetres.
    Fixed4 step = item.pitch == Fixed4() ? Fixed4::fromRaw(qint64(item.size) * Fixed4::Scale / 2)
                                         : item.pitch;
    if (step < Fixed4()) {
        step = -step;
        y = y - step * characters.size();
    }
    for (const QString &character : characters) {
        drawCharacter(character, x, y, ascent);
        y = y + step;
    }
}

void TextItemPainter::drawCharacter(const QString &character, Fixed4 x, Fixed4 y, int ascent)
{
    const QPoint at = mContext.position(x, y);
    drawRun(at.x(), at.y() + ascent, character);
}

void TextItemPainter::drawRun(int x, int baseline, const QString &text)
{
    const QFont &font = mCanvas.font();
    // Only the synthetic-bold path trims the text to what reaches the device; the shaped-text
    // cache gets it whole.
    if (SyntheticBold::applies(font))
        SyntheticBold::drawText(mPainter, QPointF(x, baseline), font,
                                reachingDevice(mPainter, QFontMetrics(font), text, x));
    else
        mShapedTexts.draw(mPainter, QPointF(x, baseline), text);
}

void TextItemPainter::drawFilled(const Item &item, const QString &wholeText, Fixed4 x, Fixed4 y,
                                 QColor top)
{
    QFont &font = mCanvas.font();
    // The canvas font itself is made bold, and it stays bold after this call.
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QPoint at = mContext.position(x, y);
    // The text is trimmed before measuring, so w and the cached image grow only with what can
    // show.
    const QString text = reachingDevice(mPainter, metrics, wholeText, at.x());
    if (text.isEmpty())
        return;
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // Only the glyph outlines are filled, placed as the text would be drawn with
    // its cell's top-left at the anchor.
    const FilledTextCache::Outline outline = mFilledTexts.outline(font, text);
    if (outline.glyphs.isEmpty() || w <= 0 || h <= 0)
        return;

    // A solid fill covers the cell; a gradient has h + 1 rows, the last one
    // below the cell.
    const bool gradient = item.mode == Mode::Gradient;
    const QColor bottom = gradient ? item.secondColour : top;
    const QRect area(at, QSize(w, gradient ? h + 1 : h));
    mCanvas.setBrushColour(FilledTextCache::rowColour(top, bottom, h, h));

    constexpr qint64 LargestCachedArea = 4'000'000;
    // Raster targets with an area up to LargestCachedArea pixels get a cached image: 2000 × 2000
    // is cached, while 2001 × 2000 is filled as a path.
    if (mPainter.paintEngine()->type() == QPaintEngine::Raster &&
        qint64(area.width()) * area.height() <= LargestCachedArea) {
        mPainter.drawImage(area.topLeft(),
                           mFilledTexts.filled(font, text, area.size(), top, bottom, h));
        return;
    }
    // Vector targets keep the fill as a path.
    mPainter.save();
    // The clip keeps the outline fill inside the cell, plus the gradient's extra row, and restore
    // removes the clip again.
    mPainter.setClipRect(area, Qt::IntersectClip);
    outline.fill(mPainter, FilledTextCache::rowBrush(top, bottom, h, area.height(), area.top()),
                 area.topLeft());
    mPainter.restore();
}

void TextItemPainter::drawRotated(const Item &item, const QString &text, Fixed4 x, Fixed4 y)
{
    const int cellHeight = rotatedCellHeight(item.size);
    if (cellHeight < 1)
        return;
    // The height given is the whole cell, internal leading included.
    QFont font(item.face);
    constexpr int ReferencePixels = 100;
    font.setPixelSize(ReferencePixels);
    const QFontMetricsF reference(font);
    // The cell height for each pixel of pixel size, measured once at 100 px; the pixel size is
    // then the cell height divided by it. Example: ascent plus descent of 120 at 100 px gives 1.2,
    // and a 24-pixel cell gives pixel size 20.
    const qreal cellPerPixel = (reference.ascent() + reference.descent()) / ReferencePixels;
    font.setPixelSize(std::max(1, qRound(cellHeight / cellPerPixel)));
    prepareFont(font);
    // The canvas font is replaced with this one.
    mCanvas.font() = font;

    const QPoint at = mContext.position(x, y);
    mPainter.save();
    mPainter.setFont(font);
    mPainter.translate(at);
    // Counter-clockwise on paper, whose y axis points down.
    mPainter.rotate(-item.rotation);
    // The baseline is one ascent below the rotated origin, so the cell's top-left corner sits at
    // the anchor.
    mPainter.drawText(0, QFontMetrics(font).ascent(), text);
    mPainter.restore();
}

int TextItemPainter::rotatedCellHeight(int size) const
{
    // Four points are added to the size before scaling.
    const qint64 cellPoints = qint64(size) + 4;
    qint64 pixels = 0;
    if (!mContext.printing()) {
        // Example: size 10 at zoom 150 gives 14 × 150 / 100 = 21 pixels.
        pixels = cellPoints * mOptions.zoom / 100;
    } else if (mOptions.screenDpiY > Fixed4()) {
        // The same physical height as on the preview: (size + 4) screen pixels at
        // zoom 100, in printer pixels.
        pixels = cellPoints * mContext.resolutionY().raw() / mOptions.screenDpiY.raw();
    }
    // The print branch divides raw Fixed4 values, so their scale cancels: size 10 printed at 600
    // dpi with a 96 dpi screen gives 14 × 600 / 96 = 87 after integer division. Printing with no
    // screen DPI leaves 0, and drawRotated then draws nothing.
    return int(std::clamp<qint64>(pixels, 0, DrawContext::LargestFontPixels));
}
