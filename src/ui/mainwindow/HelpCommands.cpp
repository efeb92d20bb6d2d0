/*
 * The constructor wires five help actions through connectOpen, each bound to a page or folder and
 * to DesktopOpener's open or explore. It also enables the about entry and makes it run the dialog
 * modally.
 */
#include "mainwindow/HelpCommands.h"

#include "app/AppFolders.h"
#include "app/VendorPages.h"
#include "mainwindow/MainActions.h"

#include <QAction>
#include <QDialog>

HelpCommands::HelpCommands(const MainActions &actions, const VendorPages &pages,
                           const AppFolders &folders, DesktopShell &shell, Dialogs &dialogs,
                           QDialog &about, QObject *parent)
    : QObject(parent)
    , mOpener(shell, dialogs)
{
    connectOpen(actions, "ActionHelp", pages.onlineHelp, &DesktopOpener::open);
    connectOpen(actions, "ActionHelpoffline", pages.offlineHelp, &DesktopOpener::open);
    connectOpen(actions, "ActionHomePage", pages.homePage, &DesktopOpener::open);
    connectOpen(actions, "ActionProgrmDir", folders.install, &DesktopOpener::explore);
    connectOpen(actions, "ActionWorkdir", folders.work, &DesktopOpener::explore);

    QAction *release = actions.action(QStringLiteral("ActionRelease"));
    release->setEnabled(true);
    connect(release, &QAction::triggered, &about, &QDialog::exec);
}

void HelpCommands::connectOpen(const MainActions &actions, const char *command,
                               const QString &target,
                               void (DesktopOpener::*how)(const QString &) const)
{
    QAction *action = actions.action(QString::fromLatin1(command));
    // An empty page or folder leaves the command disabled, though it is still connected.
    action->setEnabled(!target.isEmpty());
    // The lambda copies the target and the member pointer, so the action opens the value given
    // here even after the pages structure is gone.
    connect(action, &QAction::triggered, this, [this, target, how] { (mOpener.*how)(target); });
}
