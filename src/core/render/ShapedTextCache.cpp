/*
 * Draws text on PDF targets from cached glyph runs and falls back to QPainter::drawText everywhere
 * else. Each text is keyed by its font, the device's dpi and the text itself. The first time a key
 * is met it is only noted in mMetOnce and drawn as plain text. The second time it is shaped once
 * with QTextLayout, stored in mRuns and drawn as glyph runs. fontKey keeps up to 16 fonts, the
 * most recent first, so each key string is built only once per font.
 */
#include "render/ShapedTextCache.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr qsizetype KeptFontKeys = 16;

} // namespace

void ShapedTextCache::draw(QPainter &painter, QPointF at, const QString &text)
{
    if (!drawsAsShaped(painter, text)) {
        painter.drawText(at, text);
        return;
    }
    // fontKey ends in a line break, so the font part and the text cannot run together into the key
    // of another pair.
    const QString key = fontKey(painter) + text;
    const QList<QGlyphRun> *runs = mRuns.object(key);
    if (!runs) {
        // A text met only once never pays for shaping; it is marked here and drawn as text.
        if (!mMetOnce.contains(key)) {
            mMetOnce.insert(key, new bool(true));
            painter.drawText(at, text);
            return;
        }
        // The mark is dropped once the text is shaped; if mRuns later evicts the runs, the next
        // meeting counts as a first one again.
        mMetOnce.remove(key);
        auto *shaped = new QList<QGlyphRun>(shape(painter, text));
        // The cost is the glyph count plus one, so an empty text still costs 1 and a 10-glyph text
        // costs 11. It is capped at maxCost (4000), because QCache refuses objects that cost more.
        qsizetype glyphs = 1;
        for (const QGlyphRun &run : std::as_const(*shaped))
            glyphs += run.glyphIndexes().size();
        mRuns.insert(key, shaped, int(std::min<qsizetype>(glyphs, mRuns.maxCost())));
        // The lookup is repeated because insert may have deleted `shaped` rather than keeping it.
        runs = mRuns.object(key);
        if (!runs) {
            painter.drawText(at, text);
            return;
        }
    }
    // The runs are placed from a baseline at (0, 0), so `at` moves them onto the page.
    for (const QGlyphRun &run : *runs)
        painter.drawGlyphRun(at, run);
}

bool ShapedTextCache::drawsAsShaped(const QPainter &painter, const QString &text)
{
    // Pixel targets already keep their glyphs; a recording is drawn elsewhere.
    if (painter.paintEngine()->type() != QPaintEngine::Pdf)
        return false;
    const QFont &font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    // Tabs and line breaks are laid out by drawText's own rules.
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

QList<QGlyphRun> ShapedTextCache::shape(const QPainter &painter, const QString &text)
{
    // Laid out on the painter's device, so the glyph positions follow the device's resolution.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = line.glyphRuns();
    // Moves every glyph up by the first line's baseline, so that y = 0 is the baseline, as
    // drawText treats `at`.
    const qreal baseline = line.y() + line.ascent();
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.ry() -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

const QString &ShapedTextCache::fontKey(const QPainter &painter)
{
    const QFont &font = painter.font();
    // The device's resolution is part of the font the painter shapes with.
    const int dpi = painter.device()->logicalDpiY();
    const auto known =
        std::find_if(mFontKeys.begin(), mFontKeys.end(), [&font, dpi](const KeptFont &kept) {
            return kept.dpi == dpi && kept.font == font;
        });
    // A found font is rotated to the front, so the fonts used most stay in the list and the
    // returned reference is to the first entry.
    if (known != mFontKeys.end()) {
        if (known != mFontKeys.begin())
            std::rotate(mFontKeys.begin(), known, known + 1);
        return mFontKeys.first().key;
    }
    mFontKeys.prepend({font, dpi, font.key() + u'\n' + QString::number(dpi) + u'\n'});
    // Past 16 fonts the least recently used one is dropped.
    if (mFontKeys.size() > KeptFontKeys)
        mFontKeys.removeLast();
    return mFontKeys.first().key;
}
