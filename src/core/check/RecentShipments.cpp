/*
 * Builds a table once per check, from a label's key to the latest date the history recorded that
 * label, and then answers lookups for composed labels against it. The key joins the person key of
 * name, postal code and the three address parts with the five trimmed item names. A stored row and
 * a composed label therefore match only when all of these agree.
 */
#include "check/RecentShipments.h"

#include "exchange/ImportFields.h"
#include "store/Store.h"
#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

RecentShipments::RecentShipments(const StoreLocation &members, const QDate &since)
{
    if (!members.exists())
        return;
    // ISO dates sort as text in date order, so comparing the stored text with since keeps the rows
    // from that day on.
    for (StoreTable rows = members.open()->getTable(
             QStringLiteral("SELECT senderdate,namae1,zipcode,address1,address2,address3,"
                            "itemname1,itemname2,itemname3,itemname4,itemname5 FROM sender "
                            "WHERE senderdate>=?"),
             {since.toString(Qt::ISODate)});
         !rows.eof(); rows.next()) {
        const QDate date = QDate::fromString(rows.fieldAsString(0), Qt::ISODate);
        // A row whose date does not parse is left out rather than counted as sent.
        if (!date.isValid())
            continue;
        QStringList items;
        for (int column = 6; column <= 10; ++column)
            items.append(rows.fieldAsString(column));
        const QString labelKey =
            key(rows.fieldAsString(1), rows.fieldAsString(2),
                rows.fieldAsString(3) + rows.fieldAsString(4) + rows.fieldAsString(5), items);
        // operator[] inserts a null QDate for a new key, and a null QDate compares below any valid
        // date, so std::max keeps the row's date the first time and the later date afterwards.
        QDate &latest = mLatest[labelKey];
        latest = std::max(latest, date);
    }
}

std::optional<QDate> RecentShipments::lastSent(const QStringList &lines) const
{
    QStringList items;
    for (int n = L::ItemName1; n <= L::ItemName5; ++n)
        items.append(lines.value(n));
    const auto found = mLatest.constFind(
        key(lines.value(L::Name), lines.value(L::Zip),
            lines.value(L::Address1) + lines.value(L::Address2) + lines.value(L::Address3), items));
    if (found == mLatest.constEnd())
        return std::nullopt;
    return *found;
}

QString RecentShipments::key(const QString &name, const QString &zip, const QString &address,
                             const QStringList &items)
{
    QStringList trimmed;
    for (const QString &item : items)
        trimmed.append(item.trimmed());
    // Two different separators keep the address part and the item list apart, and keep the items
    // apart from each other, so shifting text between items cannot make two labels alike.
    return ImportFields::personKey(name, QString(), zip, address) + QChar(0x1E) +
           trimmed.join(QChar(0x1F));
}
