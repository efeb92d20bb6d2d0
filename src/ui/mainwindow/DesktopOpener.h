#pragma once

#include <QString>

class DesktopShell;
class Dialogs;

// Hands a page or a folder to the desktop and, when the desktop has no program
// to open it with, says so and names it: a click never goes unanswered.
class DesktopOpener
{
public:
    DesktopOpener(DesktopShell &shell, Dialogs &dialogs);

    // A web address or a file, in the desktop's program for it.
    void open(const QString &target) const;
    // A folder, in the file manager.
    void explore(const QString &folder) const;

private:
    void tellUnopened(const QString &place) const;

    DesktopShell &mShell;
    Dialogs &mDialogs;
};
