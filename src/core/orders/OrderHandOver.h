#pragma once

#include "orders/ShopOrder.h"

#include <QList>
#include <QString>

// The file through which the CSV editor hands a shop file's orders to the
// import, beside its temporary file of rows: the shop and every order with
// its items, as JSON. The orders find their destinations by the file line of
// their first row, which the rows carry too.
namespace OrderHandOver {

QString fileName(); // "csvImportOrders.tmp", in the work folder's conf folder

struct Orders
{
    QString shop; // empty: the file was no shop's order file
    QList<ShopOrder> orders;
};

// Written whole or not at all; an empty shop removes the file instead.
bool write(const QString &path, const Orders &orders);
// Nothing (an empty shop) when the file is missing or unreadable.
Orders read(const QString &path);

} // namespace OrderHandOver
