#pragma once

#include "app/AppFolders.h"
#include "store/StoreLocation.h"

// The two stores of the program's data: the address book with its senders,
// and the members store with the history, the destinations' settings and the
// phrase list. By default the two SQLite files of the database folder.
struct DataStores
{
    StoreLocation address;
    StoreLocation members;

    static DataStores inFolder(const AppFolders &folders)
    {
        return {folders.addressDbPath(), folders.membersDbPath()};
    }
};
