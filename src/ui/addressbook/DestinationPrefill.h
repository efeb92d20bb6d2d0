#pragma once

#include "addressbook/DestinationAddress.h"
#include "addressbook/DestinationSettings.h"

#include <QString>

// Values another page has already gathered for the destination dialog (the
// shipment history's "copy to the address book").
struct DestinationPrefill
{
    // The destination to change; empty, or one no longer in the address book,
    // opens the dialog for a new destination.
    QString destinationId;
    DestinationAddress address;
    // The amount goes in uriage for the payment-slip edition and in daibiki
    // otherwise; companyId is not used, the sender is found by name.
    DestinationSettings settings;
    // Selects the first sender whose name, trimmed, equals this one trimmed.
    QString senderName;
};
