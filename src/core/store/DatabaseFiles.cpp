#include "store/DatabaseFiles.h"

#include "app/AppFolders.h"
#include "store/DatabaseSchema.h"
#include "store/DatabaseUseLock.h"
#include "store/RestoreSwap.h"
#include "store/SQLiteDatabase.h"
#include "store/StoreException.h"

#include <QFileInfo>

namespace {

// True when the file is missing or an SQLite file without a single table. A
// file SQLite cannot read is left for the user to restore, never overwritten.
bool needsTables(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    try {
        // Opening plays back the journal of a creation that was cut off.
        return SQLiteDatabase(path)
                   .getTable(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                   .fieldAsString(0) == u"0";
    } catch (const StoreException &) {
        return false;
    }
}

QString finishInterruptedRestore(const AppFolders &folders)
{
    // A copy of the program already running has done this at its own start.
    const DatabaseUseLock alone(folders.database, DatabaseUseLock::Mode::Alone,
                                std::chrono::milliseconds(0));
    if (!alone.held())
        return {};
    RestoreSwap swap(folders.database, {QFileInfo(folders.addressDbPath()).fileName(),
                                        QFileInfo(folders.membersDbPath()).fileName()});
    return RestoreSwap::outcomeText(swap.recover());
}

} // namespace

DatabaseFiles::Status DatabaseFiles::prepare(const AppFolders &folders)
{
    Status status;
    status.restoreNote = finishInterruptedRestore(folders);
    if (!QFile::exists(folders.zipDbPath()))
        QFile::copy(folders.installZipDb(), folders.zipDbPath());
    status.zipDbMissing = !QFile::exists(folders.zipDbPath());

    if (needsTables(folders.addressDbPath()))
        createAddressDb(folders.addressDbPath());
    if (needsTables(folders.membersDbPath()))
        createMembersDb(folders.membersDbPath());
    return status;
}
