#pragma once

#include "mainwindow/DesktopOpener.h"

#include <QObject>

struct AppFolders;
class MainActions;
class QDialog;
struct VendorPages;

// The help menu's own commands: online and offline help, the install and
// work folders, the home page and the about box. A command with no page to
// open for the edition stays greyed; one the desktop cannot open says so and
// names the page or folder.
class HelpCommands : public QObject
{
public:
    HelpCommands(const MainActions &actions, const VendorPages &pages, const AppFolders &folders,
                 DesktopShell &shell, Dialogs &dialogs, QDialog &about, QObject *parent = nullptr);

private:
    void connectOpen(const MainActions &actions, const char *command, const QString &target,
                     void (DesktopOpener::*how)(const QString &) const);

    DesktopOpener mOpener;
};
