/*
 * Hands targets to QDesktopServices: http and https addresses go as URLs, and anything else,
 * including text that fails strict URL parsing, goes as a local file path.
 */
#include "platform/QtDesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDesktopShell::open(const QString &target)
{
    const QUrl address(target, QUrl::StrictMode);
    const bool web =
        address.scheme() == QStringLiteral("http") || address.scheme() == QStringLiteral("https");
    return QDesktopServices::openUrl(web ? address : QUrl::fromLocalFile(target));
}

bool QtDesktopShell::explore(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
