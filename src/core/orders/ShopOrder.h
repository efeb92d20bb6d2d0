#pragma once

#include <QList>
#include <QString>

// One line of a shop's order: what was bought, and the shop's own key for it
// where its shipment confirmation names the line or the shipment.
struct ShopOrderItem
{
    QString sku;
    QString name;
    int quantity = 1;
    QString price;
    QString key; // the shop's item or shipment key; empty where it needs none
};

// One order of a shop's order file, as the order book keeps it.
struct ShopOrder
{
    QString number;  // the shop's order number
    QString date;    // yyyy-MM-dd; empty when the file gives none
    QString total;   // what the order comes to
    QString collect; // the amount to collect on delivery; empty unless paid so
    int fileLine = 0; // the order's first row in the user's file (1-based)
    QList<ShopOrderItem> items;
};
