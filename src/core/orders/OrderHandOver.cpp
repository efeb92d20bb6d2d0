/*
 * Serializes a shop's orders and their item lines into one compact JSON file and reads them back
 * into the same structures, so the orders reach the import from the CSV editor. write and read
 * must agree on every key name: the top-level shop and orders, each order's number, date, total,
 * collect, line and items, and each item's sku, name, quantity, price and key. Renaming a key on
 * one side only makes read return empty fields for it.
 */
#include "orders/OrderHandOver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString OrderHandOver::fileName()
{
    return QStringLiteral("csvImportOrders.tmp");
}

bool OrderHandOver::write(const QString &path, const Orders &orders)
{
    // An empty shop means the file holds no order file's orders, so any earlier hand-over file is
    // removed. The result is true when the file was absent or its removal succeeded, so read
    // cannot later return an older import's orders.
    if (orders.shop.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    QJsonArray list;
    for (const ShopOrder &order : orders.orders) {
        QJsonArray items;
        for (const ShopOrderItem &item : order.items)
            items.append(QJsonObject{{QStringLiteral("sku"), item.sku},
                                     {QStringLiteral("name"), item.name},
                                     {QStringLiteral("quantity"), item.quantity},
                                     {QStringLiteral("price"), item.price},
                                     {QStringLiteral("key"), item.key}});
        list.append(QJsonObject{{QStringLiteral("number"), order.number},
                                {QStringLiteral("date"), order.date},
                                {QStringLiteral("total"), order.total},
                                {QStringLiteral("collect"), order.collect},
                                {QStringLiteral("line"), order.fileLine},
                                {QStringLiteral("items"), items}});
    }
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed open
    // or write leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("shop"), orders.shop},
                                         {QStringLiteral("orders"), list}})
                   .toJson(QJsonDocument::Compact));
    return file.commit();
}

OrderHandOver::Orders OrderHandOver::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Bytes that do not parse as a JSON object yield an empty object, so the result has an empty
    // shop and no orders, the same as for a missing file.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    Orders result;
    result.shop = root.value(QStringLiteral("shop")).toString();
    for (const QJsonValue &value : root.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject object = value.toObject();
        ShopOrder order;
        order.number = object.value(QStringLiteral("number")).toString();
        order.date = object.value(QStringLiteral("date")).toString();
        order.total = object.value(QStringLiteral("total")).toString();
        order.collect = object.value(QStringLiteral("collect")).toString();
        order.fileLine = object.value(QStringLiteral("line")).toInt();
        for (const QJsonValue &itemValue : object.value(QStringLiteral("items")).toArray()) {
            const QJsonObject itemObject = itemValue.toObject();
            // A missing quantity reads as 1, matching ShopOrderItem's default.
            order.items.append({itemObject.value(QStringLiteral("sku")).toString(),
                                itemObject.value(QStringLiteral("name")).toString(),
                                itemObject.value(QStringLiteral("quantity")).toInt(1),
                                itemObject.value(QStringLiteral("price")).toString(),
                                itemObject.value(QStringLiteral("key")).toString()});
        }
        result.orders.append(order);
    }
    return result;
}
