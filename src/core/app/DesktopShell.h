#pragma once

#include <QString>

// Hands documents, web pages and folders to the desktop: the program's one way
// out to a browser or a file manager. The window's implementation asks the
// desktop; tests record what would have been opened.
class DesktopShell
{
public:
    virtual ~DesktopShell() = default;

    // A web address ("https://...") or a file, in the program the desktop opens it with.
    virtual void open(const QString &target) = 0;
    // A folder, in the file manager.
    virtual void explore(const QString &folder) = 0;
};
