#pragma once

struct AppFolders;

// Makes the database folder usable at start-up: the postal-code file is copied
// from the install folder when missing, and a missing address or members file
// is created with its tables. A file that exists is used as it is, even when it
// lacks a table.
class DatabaseFiles
{
public:
    struct Status
    {
        bool zipDbMissing = false; // still missing after the copy: the caller tells the user
    };

    // Errors while creating a file raise SQLiteException.
    static Status prepare(const AppFolders &folders);
};
