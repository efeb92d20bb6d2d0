#pragma once

#include <QList>
#include <QString>

// Create the tables of the address file (address, company with four sample
// senders) and of the members file (ordersheet, sender, orderitem, items,
// memberitem). A table that exists already is left alone. Errors raise
// SQLiteException; the creation of one file is all or nothing.
void createAddressDb(const QString &path);
void createMembersDb(const QString &path);

// The tables a file of the program has, each with the statement that creates it.
struct TableDefinition
{
    QString name;
    QString creation;
};
const QList<TableDefinition> &addressTables();
const QList<TableDefinition> &membersTables();
