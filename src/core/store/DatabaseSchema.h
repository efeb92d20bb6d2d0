#pragma once

#include <QString>

// Create the tables of the address file (address, company with four sample
// senders) and of the members file (ordersheet, sender, orderitem, items,
// memberitem). A table that exists already is left alone. Errors raise
// SQLiteException; the creation of one file is all or nothing.
void createAddressDb(const QString &path);
void createMembersDb(const QString &path);
