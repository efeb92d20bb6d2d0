#pragma once

#include "addressbook/DestinationFilter.h"
#include "addressbook/DestinationRow.h"

#include "store/StoreLocation.h"

#include <QList>
#include <QString>

class Dialogs;

// Reading and deleting destinations of the address book for the destination list.
class DestinationBook
{
public:
    DestinationBook(const StoreLocation &address, const StoreLocation &members);

    // The destinations that pass the filter, in the order the store returns them.
    // checkedIds are the ticked destinations for the "checked only" switch; with
    // that switch on, the search text is ignored. Database errors raise
    // StoreException.
    QList<DestinationRow> customerRead(const DestinationFilter &filter,
                                       const QList<int> &checkedIds) const;

    // Deletes the address rows of ids one by one; a failed row shows "ERROR" and
    // the rest go on. memberitem rows stay. Returns the ids that were deleted.
    QList<int> deleteDestinations(Dialogs &dialogs, const QList<int> &ids) const;

    // The LIKE pattern that finds text anywhere in a column, with "%", "_" and
    // the escape character itself matching only themselves.
    static QString containsPattern(const QString &text);

private:
    StoreLocation mAddress;
    StoreLocation mMembers;
};
