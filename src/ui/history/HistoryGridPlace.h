#pragma once

#include <QString>

class HistoryModel;
class QTableView;

// Where the user is in the history grid, taken before its rows are read anew
// and given back after: the selected record stays selected, by its ID, where
// it now stands, and on the same line of the screen when it was on screen.
// A record gone from an unchanged listing (deleted) hands its selection to the
// row that took its place, or to the last row when it was the last; one gone
// because the search or the listing changed leaves nothing selected.
class HistoryGridPlace
{
public:
    static HistoryGridPlace take(const QTableView &grid, const HistoryModel &model);
    void restore(QTableView &grid, const HistoryModel &model, bool sameListing) const;

private:
    int rowToSelect(const HistoryModel &model, bool sameListing) const;

    QString mId;
    int mRow = -1;
    int mColumn = 0;
    int mScrolled = 0;
    int mHorizontal = 0;
    int mSelectedY = -1; // on the viewport; -1 when the selected row was not on screen
};
