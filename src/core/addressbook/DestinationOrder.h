#pragma once

#include "addressbook/DestinationRow.h"

#include <QList>

// The sort state of the destination list: 0 unsorted, +k ascending and -k
// descending by column k (1 name, 2 postal code, 3 address, 4 phone).
class DestinationOrder
{
public:
    int state() const { return mState; }

    // A click on the heading of column (0-based): the same column again
    // reverses the direction, another column sorts ascending by it.
    void clickColumn(int column);

    // Sorts rows by the state with the locale's case-sensitive comparison;
    // rows that compare equal keep their order.
    void sort(QList<DestinationRow> &rows) const;

private:
    int mState = 0;
};
