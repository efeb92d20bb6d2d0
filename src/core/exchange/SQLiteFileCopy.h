#pragma once

#include "store/DatabaseSchema.h"

#include <QList>
#include <QString>

// Whole-file work on SQLite databases that no other part of the program has
// open: checking that a file is a sound database with given tables, and
// copying a database that may be in use.
namespace SQLiteFileCopy {

// Empty when the file is an SQLite database that passes SQLite's full
// integrity check (every page, record and index entry) and has every table
// with exactly the columns, names and declared types, that the program
// creates; otherwise what is wrong. The file is only read.
QString problem(const QString &path, const QList<TableDefinition> &tables);

// Copies the database at source into target, a new file, through SQLite's
// online backup: the copy is a consistent database even while another
// connection writes to the source. Waits a while for a writer to finish.
// Empty on success, otherwise what went wrong; a failed copy leaves no target.
QString onlineCopy(const QString &source, const QString &target);

} // namespace SQLiteFileCopy
