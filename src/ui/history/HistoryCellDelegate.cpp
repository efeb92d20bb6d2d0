/*
 * Paints each history cell itself. An unselected cell gets the palette's base fill, and a selected
 * one a top-to-bottom gradient between two lightened shades of one fixed theme colour. The model's
 * text then goes on a single line pinned to the cell's top. The model's alignment role picks left
 * or right, and top alignment is added whatever it says.
 */
#include "history/HistoryCellDelegate.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor Theme(0x53, 0x55, 0x6c);
constexpr int TopMargin = 3;
constexpr int SideMargin = 5;

} // namespace

void HistoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    if (selected) {
        QLinearGradient gradient(cell.topLeft(), cell.bottomLeft());
        gradient.setColorAt(0, themeLightened(45));
        gradient.setColorAt(1, themeLightened(10));
        painter->fillRect(cell, gradient);
    } else {
        painter->fillRect(cell, option.palette.base());
    }
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // For a 100×24 cell at (0,0) the text area runs from x 2 to 94 and from y 3 to 23, so only the
    // left, top and right edges are inset.
    const QRect textArea = cell.adjusted(2, TopMargin, -SideMargin, 0);
    painter->setFont(option.font);
    painter->setPen(selected ? Qt::white : Qt::black);
    painter->drawText(textArea, int(alignment | Qt::AlignTop) | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}

QColor HistoryCellDelegate::theme()
{
    return Theme;
}

QColor HistoryCellDelegate::themeLightened(int steps)
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    Theme.getHslF(&hue, &saturation, &lightness);
    // Steps are 240ths of lightness, clamped to 0..1: 45 steps add 0.1875 to the theme's lightness
    // and 10 steps add about 0.042.
    return QColor::fromHslF(hue, saturation, qBound(0.0f, lightness + steps / 240.0f, 1.0f));
}
