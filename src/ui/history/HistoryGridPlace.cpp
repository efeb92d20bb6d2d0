/*
 * Saves the grid's scroll offsets and its selected record before the model is reset, and puts them
 * back afterwards. The record is kept as its row, its history ID, the current column and, when
 * visible, its pixel line on the viewport. take reads the ID from the old rows, so it has to run
 * before HistoryModel::setRows and restore after it. restore finds the record's new row by ID and
 * either puts it back on its old screen line or falls back to the saved scroll value, then
 * reselects it.
 */
#include "history/HistoryGridPlace.h"

#include "history/HistoryModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

// Scrolls so that the row's top is y pixels below the viewport's top, as far
// as the scroll range lets it. The rows are all of one height.
void putRowAt(QTableView &grid, int row, int y)
{
    const int position = grid.verticalHeader()->sectionPosition(row) - y;
    const int height = std::max(1, grid.rowHeight(row));
    // In ScrollPerItem mode the scroll bar counts rows, so the pixel offset is rounded to the
    // nearest row: with 20-pixel rows, position 50 gives (50 + 10) / 20 = 3.
    grid.verticalScrollBar()->setValue(grid.verticalScrollMode() == QAbstractItemView::ScrollPerItem
                                           ? (position + height / 2) / height
                                           : position);
}

} // namespace

HistoryGridPlace HistoryGridPlace::take(const QTableView &grid, const HistoryModel &model)
{
    HistoryGridPlace place;
    place.mScrolled = grid.verticalScrollBar()->value();
    place.mHorizontal = grid.horizontalScrollBar()->value();
    const QModelIndexList selected = grid.selectionModel()->selectedRows();
    if (selected.isEmpty())
        return place;
    place.mRow = selected.first().row();
    place.mId = model.id(place.mRow);
    const QModelIndex current = grid.selectionModel()->currentIndex();
    place.mColumn = current.isValid() ? current.column() : 0;
    // An off-screen row gives a negative position or one past the viewport height. mSelectedY then
    // stays -1, and restore falls back to the plain scroll value.
    const int y = grid.rowViewportPosition(place.mRow);
    if (y >= 0 && y < grid.viewport()->height())
        place.mSelectedY = y;
    return place;
}

int HistoryGridPlace::rowToSelect(const HistoryModel &model, bool sameListing) const
{
    if (mId.isEmpty())
        return -1;
    const int found = model.rowOf(mId);
    if (found >= 0)
        return found;
    if (!sameListing || model.recordCount() == 0)
        return -1;
    // A vanished last row clamps to the new last one: saved row 7 with 7 records left gives min(7,
    // 6) = 6.
    return std::min(mRow, model.recordCount() - 1);
}

void HistoryGridPlace::restore(QTableView &grid, const HistoryModel &model, bool sameListing) const
{
    // The scroll bars take the new row count first.
    grid.doItemsLayout();
    const int row = rowToSelect(model, sameListing);
    if (row >= 0 && mSelectedY >= 0)
        putRowAt(grid, row, mSelectedY);
    else
        grid.verticalScrollBar()->setValue(mScrolled);
    if (row >= 0) {
        const QModelIndex index = model.index(row, mColumn);
        grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        grid.scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    grid.horizontalScrollBar()->setValue(mHorizontal);
}
