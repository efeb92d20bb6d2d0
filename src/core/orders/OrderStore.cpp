/*
 * Merges a shop file's orders into ordersheet and orderitem. store first loads three things: this
 * shop's kept orders for the edition, keyed by the shop's order number; every order key found in
 * the sender history; and the highest order_id in the whole ordersheet. Each incoming order is
 * then added, counted unchanged, listed as changed after printing, or updated. insert takes its
 * keys from mLastKey, so it relies on store having read that maximum first.
 */
#include "orders/OrderStore.h"

#include "store/Store.h"

#include <QSet>

namespace {

struct Kept
{
    QString key;
    OrderStore::Destination destination;
};

} // namespace

OrderStore::OrderStore(Store &database, int edition, const QString &shop)
    : mDatabase(database)
    , mEdition(QString::number(edition))
    , mShop(shop)
{}

QStringList OrderStore::itemLines(const QList<ShopOrderItem> &items)
{
    QStringList lines;
    for (const ShopOrderItem &item : items)
        lines.append(item.quantity > 1 ? QStringLiteral("%1 ×%2").arg(item.name).arg(item.quantity)
                                       : item.name);
    return lines;
}

OrderStore::Result OrderStore::store(const QList<ShopOrder> &orders,
                                     const QHash<int, Destination> &byFileLine)
{
    Result result;
    // Keyed by tagchr3, the shop's order number, and holding the book's key and the destination as
    // stored, for this shop and edition only.
    QHash<QString, Kept> kept;
    {
        StoreTable rows = mDatabase.getTable(
            QStringLiteral("SELECT order_id,tagchr3,userid,namae1,namae2,zipcode,area,city,"
                           "location,building,tel,notes FROM ordersheet WHERE tagchr1=? AND kind=?"),
            {mShop, mEdition});
        for (; !rows.eof(); rows.next()) {
            Destination destination{rows.fieldAsString(2), rows.fieldAsString(3),
                                    rows.fieldAsString(4), rows.fieldAsString(5),
                                    rows.fieldAsString(6), rows.fieldAsString(7),
                                    rows.fieldAsString(8), rows.fieldAsString(9),
                                    rows.fieldAsString(10), rows.fieldAsString(11)};
            kept.insert(rows.fieldAsString(1), {rows.fieldAsString(0), destination});
        }
    }
    QSet<QString> printed;
    {
        StoreTable rows = mDatabase.getTable(
            QStringLiteral("SELECT DISTINCT orderid FROM sender WHERE orderid<>''"));
        for (; !rows.eof(); rows.next())
            printed.insert(rows.fieldAsString(0));
    }
    // The maximum covers every shop and edition, reads order_id as an integer and is 0 on an empty
    // table, so new keys continue past the highest one: with keys up to 41, the next order gets
    // 42.
    mLastKey = mDatabase
                   .getTable(QStringLiteral(
                       "SELECT COALESCE(MAX(CAST(order_id AS INTEGER)),0) FROM ordersheet"))
                   .fieldAsString(0)
                   .toLongLong();

    for (const ShopOrder &order : orders) {
        const auto destination = byFileLine.constFind(order.fileLine);
        // Orders whose first row has no destination are skipped and are not counted in any total.
        if (destination == byFileLine.cend())
            continue;
        const auto found = kept.constFind(order.number);
        if (found == kept.cend()) {
            insert(order, destination.value());
            // Recording the new order means a second order with the same number later in the list
            // is compared with this one rather than inserted twice.
            kept.insert(order.number, {QString::number(mLastKey), destination.value()});
            ++result.added;
        } else if (found->destination == destination.value()) {
            ++result.unchanged;
        } else if (printed.contains(found->key)) {
            result.changedAfterPrint.append(order.number);
        } else {
            const Destination &d = destination.value();
            mDatabase.execSQL(QStringLiteral("UPDATE ordersheet SET userid=?,namae1=?,namae2=?,"
                                             "zipcode=?,area=?,city=?,location=?,building=?,"
                                             "tel=?,notes=? WHERE order_id=?"),
                              {d.id, d.name1, d.name2, d.zipCode, d.prefecture, d.city,
                               d.location, d.building, d.tel, d.notes, found->key});
            // Only the destination fields and the item lines' userid change; the item lines
            // themselves, the totals and the dates stay as first stored.
            mDatabase.execSQL(QStringLiteral("UPDATE orderitem SET userid=? WHERE orderid=?"),
                              {d.id, found->key});
            kept[order.number].destination = d;
            ++result.updated;
        }
    }
    return result;
}

void OrderStore::insert(const ShopOrder &order, const Destination &d)
{
    // The pre-increment gives a key one past the highest seen, and mLastKey keeps that value for
    // the next insert.
    const QString key = QString::number(++mLastKey);
    // Only the first five lines go into itemname1 to itemname5, and lines.value gives an empty
    // string past the end of the list; every item still gets its own orderitem row.
    const QStringList lines = itemLines(order.items);
    mDatabase.execSQL(
        QStringLiteral("INSERT INTO ordersheet(order_id,orderdate,kind,userid,namae1,namae2,"
                       "zipcode,area,city,location,building,tel,uriage,daibiki,itemname1,"
                       "itemname2,itemname3,itemname4,itemname5,tagchr1,tagchr3,notes) "
                       "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {key, order.date, mEdition, d.id, d.name1, d.name2, d.zipCode, d.prefecture, d.city,
         d.location, d.building, d.tel, order.total, order.collect, lines.value(0),
         lines.value(1), lines.value(2), lines.value(3), lines.value(4), mShop, order.number,
         d.notes});
    for (const ShopOrderItem &item : order.items)
        mDatabase.execSQL(
            QStringLiteral("INSERT INTO orderitem(orderid,orderdate,orderkind,userid,itemcode,"
                           "itemname,itemmany,itemmuch,tagchr1) VALUES(?,?,?,?,?,?,?,?,?)"),
            {key, order.date, mEdition, d.id, item.sku, item.name, item.quantity, item.price,
             item.key});
}
