#pragma once

#include <QString>

// One row of table company: a party printed as the shipper, or in the payment
// slip edition the subscriber of the account.
struct Sender
{
    QString id; // empty for a sender not stored yet
    QString name;
    QString zipCode; // seven digits without hyphen
    QString area;
    QString city;
    QString location;
    QString building;
    QString tel; // three parts joined by "-"
    QString account[3];

    bool operator==(const Sender &) const = default;
};
