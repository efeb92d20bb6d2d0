#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints the history grid's cells: text 3 pixels below the cell's top, a
// 5-pixel right margin for right-aligned columns, and a selected row in a
// vertical gradient of the grid's theme colour with white text.
class HistoryCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    static QColor theme();
    // The theme colour lightened by steps of 1/240 of the full luminance.
    static QColor themeLightened(int steps);
};
