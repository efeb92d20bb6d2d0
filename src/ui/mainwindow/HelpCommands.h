#pragma once

#include <QObject>

struct AppFolders;
class DesktopShell;
class MainActions;
class QDialog;
struct VendorPages;

// The help menu's own commands: online and offline help, the install and
// work folders, the home page and the about box. A command with no page to
// open for the edition stays greyed.
class HelpCommands : public QObject
{
public:
    HelpCommands(const MainActions &actions, const VendorPages &pages, const AppFolders &folders,
                 DesktopShell &shell, QDialog &about, QObject *parent = nullptr);

private:
    void connectOpen(const MainActions &actions, const char *command, const QString &target,
                     void (DesktopShell::*how)(const QString &));

    DesktopShell &mShell;
};
