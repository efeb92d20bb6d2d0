#pragma once

#include "store/ZipRecords.h"

#include <QString>
#include <QStringList>

class Dialogs;

// The postal-code table: one row per code and town area, so a code may have
// several rows. Reading a file that does not exist raises SQLiteException and
// leaves no empty file behind, so the guide can still offer the import.

// The creation text of the table.
QString zipTableCreation();
// Creates the table (and the file); 0 after showing "ERROR" when that failed.
int createZipTable(Dialogs &dialogs, const QString &path);
// The index that makes a lookup by code take well under a millisecond.
void createZipIndex(const QString &path);

// Replaces rows with one line per row of the code, in table order:
// prefecture;city;town area;; (the same four fields the dialogs split).
// No row leaves rows empty.
void zipLookup(QStringList &rows, const QString &path, const QString &code);

// Every row whose code, prefecture, city or town area contains text as typed
// ("%" and "_" match themselves); the empty text gives the whole table.
ZipRecords zipSearch(const QString &path, const QString &text);
