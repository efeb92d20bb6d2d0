#pragma once

#include <QString>

// The order book's settings of one edition, in its conf folder's
// "orders.ini": whether slip numbers carry the check digit, and how each
// shop spells the carrier in its shipment confirmation.
class OrderSettings
{
public:
    explicit OrderSettings(const QString &confFolder, int edition);

    static QString fileName() { return QStringLiteral("orders.ini"); }

    // On by default in the editions whose slips carry one.
    bool slipCheckDigit() const;
    void setSlipCheckDigit(bool on);
    // The carrier's name or code as the shop spells it; empty until set.
    QString carrier(const QString &shop) const;
    void setCarrier(const QString &shop, const QString &carrier);

private:
    QString mPath;
    int mEdition;
};
