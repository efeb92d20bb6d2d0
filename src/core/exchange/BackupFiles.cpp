#include "exchange/BackupFiles.h"

// The two files and their tables, built on the first call and shared by every caller after that.
const QList<BackupFile> &BackupFile::all()
{
    static const QList<BackupFile> files = {
        {QStringLiteral("addressXe2.db3"), addressTables()},
        {QStringLiteral("membersXe2.db3"), membersTables()},
    };
    return files;
}
