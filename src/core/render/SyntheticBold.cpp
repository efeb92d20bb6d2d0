/*
 * Makes bold for faces that have no bold of their own. applies asks the font database once per
 * resolved family and remembers the answer. drawText fills the regular outline and then a stroke
 * band around it in the pen's colour. Example: a 48 px font gets a 2 px stroke, which adds 1 px on
 * each side.
 */
#include "render/SyntheticBold.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

namespace SyntheticBold {

bool applies(const QFont &font)
{
    if (!font.bold())
        return false;
    // Asking the font database is slow; a face's styles do not change in a run.
    static QHash<QString, bool> hasBoldFace;
    // QFontInfo gives the family actually matched, not the one asked for.
    const QString family = QFontInfo(font).family();
    const auto known = hasBoldFace.constFind(family);
    if (known != hasBoldFace.constEnd())
        return !*known;
    bool bold = false;
    // Any style of the family at DemiBold weight or heavier counts as a bold face.
    for (const QString &style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    hasBoldFace.insert(family, bold);
    return !bold;
}

QFont regular(const QFont &font)
{
    QFont plain = font;
    plain.setBold(false);
    return plain;
}

QPainterPath widening(const QPainterPath &outline, int pixelSize)
{
    QPainterPathStroker stroker;
    stroker.setWidth(pixelSize / 24.0);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::SquareCap);
    return stroker.createStroke(outline);
}

void drawText(QPainter &painter, QPointF baseline, const QFont &font, const QString &text)
{
    QPainterPath outline;
    outline.addText(baseline, regular(font), text);
    const QColor colour = painter.pen().color();
    painter.fillPath(outline, colour);
    // The band is filled as well as the outline, which widens every glyph.
    painter.fillPath(widening(outline, font.pixelSize()), colour);
}

} // namespace SyntheticBold
