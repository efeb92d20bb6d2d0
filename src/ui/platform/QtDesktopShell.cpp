#include "platform/QtDesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

void QtDesktopShell::open(const QString &target)
{
    const QUrl address(target, QUrl::StrictMode);
    const bool web =
        address.scheme() == QStringLiteral("http") || address.scheme() == QStringLiteral("https");
    QDesktopServices::openUrl(web ? address : QUrl::fromLocalFile(target));
}

void QtDesktopShell::explore(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
