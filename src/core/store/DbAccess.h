#pragma once

#include "store/StoreLocation.h"

#include <QStringList>
#include <QVariantList>

class Dialogs;

// The two calls through which the program reads and writes its stores.
// Each opens the store (creating a file when missing), runs one statement and
// closes it again, so every call sees what earlier calls wrote and no file stays open.
// Values never go into the SQL text: write "?" and pass them in values.

// Replaces rows with one line per result row, each field's text followed by
// ";" (1, NULL, "x" gives "1;;x;"). Errors raise StoreException and leave rows
// empty.
void dbQuery(QStringList &rows, const StoreLocation &store, const QString &sql,
             const QVariantList &values = {});

// Runs one statement that returns no rows: 1 when it ran; 0 when it failed,
// after showing "ERROR", or what is wrong with a locked, full or damaged file. A store that cannot
// be opened raises StoreException.
int dbExec(Dialogs &dialogs, const StoreLocation &store, const QString &sql,
           const QVariantList &values = {});
