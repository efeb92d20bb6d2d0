#pragma once

#include <QBrush>
#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

// Bold texts are drawn by filling their glyph outlines, and taking the outline
// of a text costs far more than drawing it. Outlines, and for pixel targets the
// filled result, are kept across passes.
class FilledTextCache
{
public:
    // The outline of text in font, with the top-left of its first cell at (0, 0):
    // the glyphs, and the band that widens them where the face has no bold.
    struct Outline
    {
        QPainterPath glyphs;
        QPainterPath widening;
        void fill(QPainter &painter, const QBrush &brush, QPointF at) const;
    };
    Outline outline(const QFont &font, const QString &text);
    // The outline filled with rows stepping from top to bottom over h rows (one
    // colour when they are equal), cut to `area` from the cell's top-left, on a
    // transparent ground.
    QImage filled(const QFont &font, const QString &text, QSize area, QColor top, QColor bottom,
                  int h);

    // Colour of row i of a fill of h + 1 rows: each channel top + trunc(i × (bottom − top) / h).
    static QColor rowColour(QColor top, QColor bottom, int i, int h);
    // A brush painting `rows` rows of that fill, its row 0 on device row firstRow.
    static QBrush rowBrush(QColor top, QColor bottom, int h, int rows, int firstRow);

private:
    QCache<QString, Outline> mOutlines{20000};
    QCache<QString, QImage> mImages{64 * 1024}; // kilobytes
};
