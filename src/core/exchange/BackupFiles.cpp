#include "exchange/BackupFiles.h"

const QList<BackupFile> &BackupFile::all()
{
    static const QList<BackupFile> files = {
        {QStringLiteral("addressXe2.db3"), {QStringLiteral("address"), QStringLiteral("company")}},
        {QStringLiteral("membersXe2.db3"),
         {QStringLiteral("ordersheet"), QStringLiteral("sender"), QStringLiteral("orderitem"),
          QStringLiteral("items"), QStringLiteral("memberitem")}},
    };
    return files;
}
