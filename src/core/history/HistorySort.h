#pragma once

#include <QString>

// The history grid's sort state: 0 no order, 1 to 9 sort by grid column 1 to 9
// descending, 11 to 19 the same columns ascending.
class HistorySort
{
public:
    static constexpr int Initial = 2; // print date, newest first

    // The key after a click on the heading of grid column 1 to 9. Columns 1, 4,
    // 5, 6 and 7 sort descending on the first click, the others ascending.
    static int afterHeadingClick(int key, int column);
    // " order by <column> desc|asc", or empty for a key without an order; names,
    // addresses and item names sort with the collation of JapaneseCollation.
    static QString orderClause(int key, int edition);
    // "↓" when the key sorts the column descending, "↑" ascending, else empty.
    static QString arrow(int key, int column);
};
