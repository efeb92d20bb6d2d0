/*
 * Runs the backup and restore commands through the dialogs. Each command asks for a folder and
 * returns false when the user cancels. The backup copies the database into the chosen folder and
 * reports either the folder written or the error. The restore finds the backup to use, reports any
 * problem with it before asking, asks for confirmation, and shows progress while the files are
 * replaced. Only after a successful restore does it call reload, and then it shows its completion
 * message.
 */
#include "exchange/BackupCommands.h"

#include "app/AppFolders.h"
#include "app/Dialogs.h"
#include "app/WorkProgress.h"
#include "exchange/DatabaseBackup.h"
#include "exchange/DatabaseRestore.h"

namespace {

const QString Notice = QStringLiteral("確認");

} // namespace

namespace BackupCommands {

bool backup(Dialogs &dialogs, const AppFolders &folders)
{
    const QString folder =
        dialogs.folderName(QStringLiteral("保存先にフォルダを選択してください"), QString());
    if (folder.isEmpty())
        return false;
    const DatabaseBackup::Result result = DatabaseBackup::backup(folders.database, folder);
    if (!result.error.isEmpty()) {
        dialogs.messageBox(Notice, result.error);
        return false;
    }
    dialogs.messageBox(Notice, QStringLiteral("バックアップしました。\r\n") + result.folder);
    return true;
}

bool restore(Dialogs &dialogs, const AppFolders &folders, const std::function<void()> &reload)
{
    const QString chosen = dialogs.folderName(
        QStringLiteral("バックアップファイルの保存先フォルダを選択してください"), QString());
    if (chosen.isEmpty())
        return false;
    // The chosen folder may be the backup itself or contain one; the folder returned here is the
    // one that gets checked and restored.
    const QString folder = DatabaseRestore::backupFolderIn(chosen);
    if (const QString problem = DatabaseRestore::problem(folder); !problem.isEmpty()) {
        dialogs.messageBox(Notice, problem);
        return false;
    }
    // A backup found inside the chosen folder is named, so the user sees which one it is.
    const QString which = folder == chosen ? QString()
                                           : QStringLiteral("次のバックアップを使います。\r\n") +
                                                 folder + QStringLiteral("\r\n\r\n");
    const QString question =
        which +
        QStringLiteral("バックアップファイルで上書きします。現在のデータは上書きされます。\r\n"
                       "実行してもよろしいですか？");
    if (!dialogs.confirmOkCancel(Notice, question))
        return false;
    std::unique_ptr<WorkProgress> progress = dialogs.progress();
    const QString error = DatabaseRestore::restore(folders.database, folder,
                                                   DatabaseUseLock::UsualWait, progress.get());
    // The progress is closed before any message box, so a message never shows while it is still
    // open.
    progress.reset();
    if (!error.isEmpty()) {
        dialogs.messageBox(Notice, error);
        return false;
    }
    // reload may be empty; the restore then only reports its success.
    if (reload)
        reload();
    dialogs.messageBox(Notice, QStringLiteral("リストアしました。"));
    return true;
}

} // namespace BackupCommands
