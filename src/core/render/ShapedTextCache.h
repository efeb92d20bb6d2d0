#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// Shaping a text costs far more than writing its glyphs into a page, and a
// batch prints many texts on every page again: its sender, the digits of postal
// codes and telephone numbers drawn one step at a time. On vector targets a
// text met a second time in the same font is shaped once more and its glyphs
// kept; from then on they are drawn at the places QPainter::drawText gives
// them. Other targets, and texts met once, are drawn as text.
class ShapedTextCache
{
public:
    // Draws text in the painter's font with its baseline starting at `at`.
    void draw(QPainter &painter, QPointF at, const QString &text);

private:
    static bool drawsAsShaped(const QPainter &painter, const QString &text);
    // The glyphs of text in the painter's font, placed from a baseline at (0, 0).
    static QList<QGlyphRun> shape(const QPainter &painter, const QString &text);
    // The cache key of the painter's font on its device; making one costs more
    // than shaping a character, and a page uses a few fonts only.
    const QString &fontKey(const QPainter &painter);

    struct KeptFont
    {
        QFont font;
        int dpi = 0;
        QString key;
    };

    // A page repeats a few dozen texts; the rest of its texts are its own.
    QCache<QString, QList<QGlyphRun>> mRuns{4000}; // glyphs
    QCache<QString, bool> mMetOnce{1000};
    QList<KeptFont> mFontKeys; // the latest first
};
