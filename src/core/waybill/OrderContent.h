#pragma once

#include <QString>
#include <QStringList>

// What an order of the order book puts on its label in place of the
// destination's item settings: its own item lines and amounts, and its own
// ship-to for a destination deleted from the address book since the import.
struct OrderContent
{
    QString orderId;   // the book's key, which the label's history row carries
    QStringList items; // up to five item lines
    QString total;     // the order's total: the amount of a payment slip
    QString collect;   // the amount to collect on delivery; empty when none
    // name 1, name 2, postal code, prefecture, city, street, building, telephone
    QStringList shipTo;
    bool operator==(const OrderContent &) const = default;
};
