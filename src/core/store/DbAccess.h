#pragma once

#include <QStringList>
#include <QVariantList>

class Dialogs;

// The two calls through which the program reads and writes its database files.
// Each opens the file (creating it when missing), runs one statement and closes
// it again, so every call sees what earlier calls wrote and no file stays open.
// Values never go into the SQL text: write "?" and pass them in values.

// Replaces rows with one line per result row, each field's text followed by
// ";" (1, NULL, "x" gives "1;;x;"). Errors raise SQLiteException and leave rows
// empty.
void dbQuery(QStringList &rows, const QString &path, const QString &sql,
             const QVariantList &values = {});

// Runs one statement that returns no rows: 1 when it ran; 0 when it failed,
// after showing "ERROR", or what is wrong with a locked, full or damaged file. A file that cannot
// be opened raises SQLiteException.
int dbExec(Dialogs &dialogs, const QString &path, const QString &sql,
           const QVariantList &values = {});
