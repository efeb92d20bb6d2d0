#pragma once

#include "waybill/FixedTexts.h"
#include "waybill/OrderContent.h"
#include "waybill/PrintDate.h"

#include <QString>

#include <optional>

// The main window's controls that a composition reads, as plain values.
struct CompositionOptions
{
    // The destination list page is active: compose from the address book,
    // otherwise from the waybill file.
    bool addressBook = false;
    // The ID of the sender row selected in the sender list (the window selects
    // the first row when none is); empty when the list has no rows.
    QString selectedSenderId;
    bool fixedItems = false; // item names, amount and sender are fixed
    FixedTexts fixedTexts;
    bool yenMark = false; // amounts print with a leading "\"
    PrintDate printDate;
    // A label of an order: its items and amounts, not the destination's settings.
    std::optional<OrderContent> order;
};
