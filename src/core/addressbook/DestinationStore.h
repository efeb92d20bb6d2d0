#pragma once

#include "addressbook/DestinationAddress.h"
#include "addressbook/DestinationSettings.h"

#include "store/StoreLocation.h"

#include <QString>

#include <optional>

class Dialogs;

// One destination of the address book with its settings for the running
// edition: read, saved and deleted for the destination dialog. Values are
// bound, so "O'Hara" or a ";" is stored as typed. Read and save errors raise
// StoreException.
class DestinationStore
{
public:
    DestinationStore(const StoreLocation &address, const StoreLocation &members, int edition);

    std::optional<DestinationAddress> loadAddress(int id) const;
    // Nothing when the destination has no settings row for the edition.
    std::optional<DestinationSettings> loadSettings(int id) const;

    // Writes the address row (a new one when id is negative) and the edition's
    // settings row (changed when there is one, added otherwise) in one
    // transaction over both stores, so a failure writes neither. Line breaks are
    // dropped from every value but the remarks. Returns the destination's ID,
    // for a new destination the one its insert was given.
    int save(int id, const DestinationAddress &address, const DestinationSettings &settings) const;

    // Deletes the address row; its settings rows stay. False after "ERROR".
    bool remove(Dialogs &dialogs, int id) const;

private:
    StoreLocation mAddress;
    StoreLocation mMembers;
    int mEdition;
};
