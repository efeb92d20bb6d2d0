#pragma once

#include "store/StoreLocation.h"

#include <QList>
#include <QStringList>

struct HistoryQuery;

// Reads the rows of a history query from the members file and turns each into
// the texts of the grid's columns 1 to 9.
class HistoryReader
{
public:
    // Errors raise StoreException.
    static QList<QStringList> read(const StoreLocation &members, const HistoryQuery &query,
                                   int edition);
};
