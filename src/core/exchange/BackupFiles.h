#pragma once

#include "store/DatabaseSchema.h"

#include <QList>
#include <QString>

// The database files a backup holds: the address file (destinations and
// senders) and the members file (settings per destination, history, phrases),
// each with the tables that make it a file of this program.
struct BackupFile
{
    QString name;
    QList<TableDefinition> tables;

    static const QList<BackupFile> &all();
};
