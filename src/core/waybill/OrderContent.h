#pragma once

#include <QString>
#include <QStringList>

// What an order of the order book puts on its label in place of the
// destination's item settings: its own item lines and amounts.
struct OrderContent
{
    QString orderId;   // the book's key, which the label's history row carries
    QStringList items; // up to five item lines
    QString total;     // the order's total: the amount of a payment slip
    QString collect;   // the amount to collect on delivery; empty when none
    bool operator==(const OrderContent &) const = default;
};
