#pragma once

#include <QString>

// Where the current waybill comes from: the saved waybill file (what the data
// edit dialog, a paste and a history reprint write), or a destination of the
// address book, or the destination list with nothing selected.
struct WaybillSource
{
    enum class Kind
    {
        SavedWaybill,
        Destination, // destinationId empty: no destination selected
    };

    Kind kind = Kind::SavedWaybill;
    QString destinationId;

    static WaybillSource savedWaybill() { return {}; }
    static WaybillSource destination(const QString &id) { return {Kind::Destination, id}; }

    bool fromAddressBook() const { return kind == Kind::Destination; }
    bool operator==(const WaybillSource &) const = default;
};
