#include "mainwindow/HelpCommands.h"

#include "app/AppFolders.h"
#include "app/DesktopShell.h"
#include "app/Dialogs.h"
#include "app/VendorPages.h"
#include "mainwindow/MainActions.h"

#include <QAction>
#include <QDialog>

HelpCommands::HelpCommands(const MainActions &actions, const VendorPages &pages,
                           const AppFolders &folders, DesktopShell &shell, Dialogs &dialogs,
                           QDialog &about, QObject *parent)
    : QObject(parent)
    , mShell(shell)
    , mDialogs(dialogs)
{
    connectOpen(actions, "ActionHelp", pages.onlineHelp, &DesktopShell::open);
    connectOpen(actions, "ActionHelpoffline", pages.offlineHelp, &DesktopShell::open);
    connectOpen(actions, "ActionHomePage", pages.homePage, &DesktopShell::open);
    connectOpen(actions, "ActionProgrmDir", folders.install, &DesktopShell::explore);
    connectOpen(actions, "ActionWorkdir", folders.work, &DesktopShell::explore);

    QAction *release = actions.action(QStringLiteral("ActionRelease"));
    release->setEnabled(true);
    connect(release, &QAction::triggered, &about, &QDialog::exec);
}

void HelpCommands::connectOpen(const MainActions &actions, const char *command,
                               const QString &target, bool (DesktopShell::*how)(const QString &))
{
    QAction *action = actions.action(QString::fromLatin1(command));
    action->setEnabled(!target.isEmpty());
    connect(action, &QAction::triggered, this, [this, target, how] {
        // A desktop without a browser or file manager would leave the click unanswered.
        if (!(mShell.*how)(target))
            mDialogs.messageBox(QStringLiteral("確認"),
                                QStringLiteral("開くためのプログラムが見つからないため、"
                                               "次の場所を開けませんでした。\r\n") +
                                    target);
    });
}
