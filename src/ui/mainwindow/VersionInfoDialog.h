#pragma once

#include "mainwindow/DesktopOpener.h"

#include <QDialog>

class VersionBlock;

// The about box "製品案内": the application title, the product version, the
// company, the copyright and the comments of the program's version data, a
// picture, the link to the product guide and "閉じる". A link the desktop
// cannot open is reported with the page's address.
class VersionInfoDialog : public QDialog
{
    Q_OBJECT

public:
    VersionInfoDialog(const QString &applicationTitle, const VersionBlock &version,
                      const QString &productPage, const QPixmap &picture, DesktopShell &shell,
                      Dialogs &dialogs, QWidget *parent = nullptr);

private:
    DesktopOpener mOpener;
};
