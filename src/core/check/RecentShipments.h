#pragma once

#include "store/StoreLocation.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The labels the shipment history holds from a date on, read once for a whole
// check, to find a parcel that is about to go out a second time: the same
// destination (name, postal code and address, where spaces, hyphens and the
// width of digits do not count) with the same item names.
// Database errors raise StoreException.
class RecentShipments
{
public:
    // A members file that does not exist holds no label.
    RecentShipments(const StoreLocation &members, const QDate &since);

    // The latest date a label like the composed one (addressed by
    // SingleDataLine) was recorded; nothing when none was since the date.
    std::optional<QDate> lastSent(const QStringList &lines) const;

private:
    static QString key(const QString &name, const QString &zip, const QString &address,
                       const QStringList &items);

    QHash<QString, QDate> mLatest;
};
