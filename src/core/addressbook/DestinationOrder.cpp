/*
 * Keeps the destination list's sort state as one signed number and orders rows by it. clickColumn
 * turns a 0-based heading into the 1-based key, and sort compares that column's text with
 * localeAwareCompare in a stable sort.
 */
#include "addressbook/DestinationOrder.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Any key outside 1 to 4 gives an empty text, so all rows compare equal and keep their order.
QString columnText(const DestinationRow &row, int column)
{
    switch (column) {
    case 1:
        return row.name();
    case 2:
        return row.zipcode;
    case 3:
        return row.address();
    case 4:
        return row.tel;
    }
    return {};
}

} // namespace

void DestinationOrder::clickColumn(int column)
{
    // From state 0, a click on column 1 gives 2, the same click again gives -2 and then 2, and a
    // click on column 0 gives 1.
    mState = std::abs(mState) == column + 1 ? -mState : column + 1;
}

void DestinationOrder::sort(QList<DestinationRow> &rows) const
{
    if (mState == 0)
        return;
    const int column = std::abs(mState);
    const bool descending = mState < 0;
    std::stable_sort(rows.begin(), rows.end(),
                     [column, descending](const DestinationRow &a, const DestinationRow &b) {
                         const int order = QString::localeAwareCompare(columnText(a, column),
                                                                       columnText(b, column));
                         return descending ? order > 0 : order < 0;
                     });
}
