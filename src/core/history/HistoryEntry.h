#pragma once

#include "store/StoreLocation.h"

#include <QHash>
#include <QString>

#include <optional>

// One row of the shipment history (table sender of the members file), as the
// texts of its columns.
class HistoryEntry
{
public:
    // The row of that ID; nothing when there is none. Errors raise StoreException.
    static std::optional<HistoryEntry> read(const StoreLocation &members, int id);
    // Deletes the row of that ID. Errors raise StoreException.
    static void remove(const StoreLocation &members, int id);

    // The text of a column of the row by name, in any case; empty for NULL.
    QString value(const QString &column) const { return mValues.value(column.toUpper()); }
    // The amount the edition keeps in the row: the cash-on-delivery amount
    // (daibiki) in the editions whose papers collect it, 30 and 60; uriage otherwise.
    QString amount(int edition) const;
    static QString amountColumn(int edition);

private:
    QHash<QString, QString> mValues; // by upper-cased column name
};
