#pragma once

#include <QString>

class WorkProgress;

struct ZipImportResult
{
    bool ok = false;
    qsizetype rows = 0;   // rows inserted; none after a failure
    qint64 elapsedMs = 0; // from the first insert to the commit
    QString error;        // why the import stopped, for the user
};

// Fills the zipcode table of zipDbPath (which must exist) from a postal-code
// list: one row per line, split as comma text, with fields 2, 6, 7 and 8
// (counted from 0) as code, prefecture, city and town area; further fields are
// ignored. The list is read as CP932 unless it starts with a byte-order mark.
// Everything runs in one transaction: a line with fewer than nine fields, a
// failed statement or a stop asked for through progress rolls back every row.
// Empty lines are skipped. Progress counts the list's lines and names the
// address of each.
ZipImportResult importZipList(const QString &listPath, const QString &zipDbPath,
                              WorkProgress *progress = nullptr);
