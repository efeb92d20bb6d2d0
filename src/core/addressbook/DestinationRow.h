#pragma once

#include <QString>

// One destination of the address book as the list shows it.
struct DestinationRow
{
    int id = 0;
    QString namae1;
    QString namae2;
    QString zipcode;
    QString area;
    QString city;
    QString location;
    QString building;
    QString tel;

    QString name() const { return namae1 + namae2; }
    QString address() const { return area + city + location + building; }
};
