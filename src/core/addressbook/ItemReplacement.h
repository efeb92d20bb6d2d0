#pragma once

#include "store/StoreLocation.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Replaces, for many destinations at once, the settings that the item selection
// dialog offers for the running edition: the item names 1 to 4, the amount, the
// delivery date and the time slot. A group left empty (nullopt) keeps its
// stored values; every destination gets the sender in any case.
struct ItemReplacement
{
    std::optional<std::array<QString, 4>> itemNames;
    std::optional<QString> amount; // uriage in the payment-slip edition, daibiki otherwise
    std::optional<QString> arriveDate;
    std::optional<QString> timeSelect;

    // Changes each destination's settings row for the edition, or adds one
    // (empty where no group gives a value), all in one transaction: a failure
    // raises StoreException and changes nothing.
    void apply(const StoreLocation &members, int edition, const QList<int> &destinationIds,
               const QString &senderId) const;
};
