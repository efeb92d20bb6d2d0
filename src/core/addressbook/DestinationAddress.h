#pragma once

#include <QString>

// The address-book columns of one destination that the destination dialog
// reads and writes (table address).
struct DestinationAddress
{
    QString namae1;
    QString namae2;
    QString zipcode; // seven digits without hyphen
    QString area;    // a prefecture name or empty
    QString city;
    QString location;
    QString building;
    QString tel;   // three parts joined by "-"
    QString notes; // may hold line breaks

    bool operator==(const DestinationAddress &) const = default;
};
