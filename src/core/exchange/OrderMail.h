#pragma once

#include <QString>

#include <optional>

struct DataEditFields;

// A destination read from a marketplace order mail: the fields of the data edit
// dialog it fills. The postal code is there only when the mail's address line
// carries "〒"; otherwise the dialog keeps the code it holds.
struct OrderMail
{
    struct ZipCode
    {
        QString first;  // three digits
        QString second; // four digits
    };

    QString name;
    QString tel[3];
    std::optional<ZipCode> zipCode;
    QString address;
    QString goods;

    // Into the fields of the data edit dialog; the fields the mail does not
    // name keep their texts.
    void fillFields(DataEditFields &fields) const;
};
