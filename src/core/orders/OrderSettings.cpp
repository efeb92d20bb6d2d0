/*
 * Reads and writes the edition's orders.ini through a fresh QSettings on each call, so nothing is
 * cached and a value that was set is seen by the next read; the keys are slips/checkDigit and
 * carriers/<shop>.
 */
#include "orders/OrderSettings.h"

#include "orders/SlipNumber.h"

#include <QSettings>

OrderSettings::OrderSettings(const QString &confFolder, int edition)
    : mPath(confFolder + u'/' + fileName())
    , mEdition(edition)
{}

bool OrderSettings::slipCheckDigit() const
{
    // The stored setting counts only in editions whose slips have a check digit; in other editions
    // the answer is false whatever the file says.
    return SlipNumber::hasCheckDigit(mEdition) &&
           QSettings(mPath, QSettings::IniFormat)
               .value(QStringLiteral("slips/checkDigit"), true)
               .toBool();
}

void OrderSettings::setSlipCheckDigit(bool on)
{
    QSettings(mPath, QSettings::IniFormat).setValue(QStringLiteral("slips/checkDigit"), on);
}

QString OrderSettings::carrier(const QString &shop) const
{
    return QSettings(mPath, QSettings::IniFormat)
        .value(QStringLiteral("carriers/") + shop)
        .toString();
}

void OrderSettings::setCarrier(const QString &shop, const QString &carrier)
{
    QSettings(mPath, QSettings::IniFormat).setValue(QStringLiteral("carriers/") + shop, carrier);
}
