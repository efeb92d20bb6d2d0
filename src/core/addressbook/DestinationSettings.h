#pragma once

#include <QString>

// What a destination carries for one edition (its memberitem row): the sender,
// item names, delivery date and time slot, amounts, count, weight and insured
// value, all kept as the text typed. Its remarks are the address row's.
struct DestinationSettings
{
    static constexpr int ItemCount = 5;

    QString companyId;
    QString uriage; // the payment-slip amount
    QString itemNames[ItemCount];
    QString arriveDate; // year/month/day as typed
    QString timeSelect;
    QString daibiki; // the cash-on-delivery amount
    QString num;
    QString kg;
    QString hoken;

    bool operator==(const DestinationSettings &) const = default;
};
