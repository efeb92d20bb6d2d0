#pragma once

#include "history/HistoryLengths.h"

#include "store/StoreLocation.h"

#include <QString>

#include <array>
#include <optional>

// What the history edit dialog writes over one row of the shipment history:
// the slip number typed after the print and the corrected label. The edition
// and the destination ID stay as recorded, and so does the print date unless
// the edition's form prints it.
struct HistoryChange
{
    QString number;
    QString namae1;
    QString zipcode;
    QString address1;
    QString address2;
    QString address3;
    QString tel;
    std::array<QString, 5> itemNames;
    QString arriveDate;
    QString num;
    QString timeSelect;
    QString amount;
    QString kg;
    QString hoken;
    QString senderName;
    QString senderZip;
    QString senderAddress1;
    QString senderAddress2;
    QString senderTel;
    std::array<QString, 3> account;
    std::optional<QString> senderDate; // yyyy-mm-dd

    HistoryLengths lengths() const;
    // Writes the values over the row of that ID, the amount into daibiki in
    // edition 30 and into uriage otherwise. Errors raise StoreException.
    void write(const StoreLocation &members, int id, int edition) const;
};
