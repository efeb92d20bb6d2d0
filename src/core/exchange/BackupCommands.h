#pragma once

#include <functional>

class Dialogs;
struct AppFolders;

// "データのバックアップ" and "データのリストア": the folder choice, the
// question and the messages around copying the database files.
namespace BackupCommands {

// True when the backup was written.
bool backup(Dialogs &dialogs, const AppFolders &folders);

// True when the files were restored; reload then shows the restored data,
// before the completion message.
bool restore(Dialogs &dialogs, const AppFolders &folders, const std::function<void()> &reload);

} // namespace BackupCommands
