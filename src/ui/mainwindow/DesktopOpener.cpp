/*
 * Forwards open and explore to the DesktopShell and turns a false result from either into one
 * message box that ends with the place.
 */
#include "mainwindow/DesktopOpener.h"

#include "app/DesktopShell.h"
#include "app/Dialogs.h"

DesktopOpener::DesktopOpener(DesktopShell &shell, Dialogs &dialogs)
    : mShell(shell)
    , mDialogs(dialogs)
{}

void DesktopOpener::open(const QString &target) const
{
    if (!mShell.open(target))
        tellUnopened(target);
}

void DesktopOpener::explore(const QString &folder) const
{
    if (!mShell.explore(folder))
        tellUnopened(folder);
}

void DesktopOpener::tellUnopened(const QString &place) const
{
    // The CR-LF ends the notice, so the place stands on a line of its own.
    mDialogs.messageBox(QStringLiteral("確認"),
                        QStringLiteral("開くためのプログラムが見つからないため、"
                                       "次の場所を開けませんでした。\r\n") +
                            place);
}
