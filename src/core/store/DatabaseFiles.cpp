#include "store/DatabaseFiles.h"

#include "app/AppFolders.h"
#include "store/DatabaseSchema.h"

#include <QFile>

DatabaseFiles::Status DatabaseFiles::prepare(const AppFolders &folders)
{
    Status status;
    if (!QFile::exists(folders.zipDbPath()))
        QFile::copy(folders.installZipDb(), folders.zipDbPath());
    status.zipDbMissing = !QFile::exists(folders.zipDbPath());

    if (!QFile::exists(folders.addressDbPath()))
        createAddressDb(folders.addressDbPath());
    if (!QFile::exists(folders.membersDbPath()))
        createMembersDb(folders.membersDbPath());
    return status;
}
