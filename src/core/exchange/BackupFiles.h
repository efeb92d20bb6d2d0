#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The database files a backup holds: the address file (destinations and
// senders) and the members file (settings per destination, history, phrases),
// each with the tables that make it a file of this program.
struct BackupFile
{
    QString name;
    QStringList tables;

    static const QList<BackupFile> &all();
};
