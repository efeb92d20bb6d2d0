#pragma once

#include "orders/ShopOrder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Store;

// Keeps a shop file's orders in the order book (ordersheet, a row per order,
// and orderitem, a row per item line) through a connection that reaches both
// tables and the history, inside the caller's transaction.
//
// An order is known by its shop and the shop's order number (in tagchr1 and
// tagchr3, the row's order_id being the book's own short key), so importing a
// file again adds nothing twice. An order already kept takes a changed
// destination while it is not printed; once a label of it is in the history,
// the change is only reported, since the parcel may be on its way.
class OrderStore
{
public:
    // Where the order's first row went: the destination and the ship-to
    // values as the import stored them.
    struct Destination
    {
        QString id;
        QString name1, name2, zipCode, prefecture, city, location, building, tel, notes;
        bool operator==(const Destination &) const = default;
    };

    struct Result
    {
        int added = 0;
        int updated = 0;   // a changed destination taken by an unprinted order
        int unchanged = 0; // already kept as they are
        // The shop's order numbers whose destination changed after printing.
        QStringList changedAfterPrint;
    };

    OrderStore(Store &database, int edition, const QString &shop);

    // Orders whose first row found no destination (refused, no name) are passed by.
    Result store(const QList<ShopOrder> &orders, const QHash<int, Destination> &byFileLine);

    // The label's item lines: the name, with the count when more than one.
    static QStringList itemLines(const QList<ShopOrderItem> &items);

private:
    void insert(const ShopOrder &order, const Destination &destination);

    Store &mDatabase;
    QString mEdition;
    QString mShop;
    qint64 mLastKey = 0;
};
