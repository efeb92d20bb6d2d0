#pragma once

#include <QString>

struct AppFolders;

// Makes the database folder usable at start-up: a restore that a kill
// interrupted is finished or undone, the postal-code file is copied from the
// install folder when missing, and an address or members file that is missing,
// or holds no table at all (a first start killed while creating it), is
// created with its tables. A file with tables is used as it is, even when it
// lacks one.
class DatabaseFiles
{
public:
    struct Status
    {
        bool zipDbMissing = false; // still missing after the copy: the caller tells the user
        QString restoreNote;       // what was done about an interrupted restore, for the user
    };

    // Errors while creating a file raise StoreException.
    static Status prepare(const AppFolders &folders);
};
