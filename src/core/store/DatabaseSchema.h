#pragma once

#include "store/StoreLocation.h"

#include <QList>
#include <QString>

// Create the tables of the address store (address, company with four sample
// senders) and of the members store (ordersheet, sender, orderitem, items,
// memberitem). A table that exists already is left alone. Errors raise
// StoreException; the creation of one store is all or nothing.
void createAddressDb(const StoreLocation &store);
void createMembersDb(const StoreLocation &store);

// The tables a file of the program has, each with the statement that creates it.
struct TableDefinition
{
    QString name;
    QString creation;
};
const QList<TableDefinition> &addressTables();
const QList<TableDefinition> &membersTables();
