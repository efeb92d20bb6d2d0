#pragma once

#include "store/DatabaseUseLock.h"

#include <QString>

#include <chrono>

class WorkProgress;

// Puts the database files of a backup folder in place of the live ones. Both
// files are checked fully first (SQLite's integrity check, and every table
// with the program's own columns), so a refused backup touches nothing; then,
// once no print or import of any copy of the program is running, copied
// beside the live files, checked again and swapped in so that a kill at any
// point leaves either the old files or the new ones.
namespace DatabaseRestore {

// The folder a restore takes its files from, given the folder the user chose:
// that folder when it holds the files itself, else the newest complete backup
// folder inside it, else that folder (whose problem() then names what is missing).
QString backupFolderIn(const QString &chosenFolder);

// Empty when the folder holds a usable backup, otherwise the message for the
// user. Progress counts the files checked; a stop is told as the problem.
QString problem(const QString &backupFolder, WorkProgress *progress = nullptr);

// Empty on success, otherwise the message for the user. A print or import
// still running after waitForWork refuses the restore. Progress counts the
// files checked and then those copied; a stop asked for before the swap leaves
// the live files as they were.
QString restore(const QString &databaseFolder, const QString &backupFolder,
                std::chrono::milliseconds waitForWork = DatabaseUseLock::UsualWait,
                WorkProgress *progress = nullptr);

} // namespace DatabaseRestore
