#pragma once

#include <QString>

// Hands documents, web pages and folders to the desktop: the program's one way
// out to a browser or a file manager. The window's implementation asks the
// desktop; tests record what would have been opened.
class DesktopShell
{
public:
    virtual ~DesktopShell() = default;

    // A web address ("https://...") or a file, in the program the desktop opens
    // it with; false when the desktop has no program for it.
    virtual bool open(const QString &target) = 0;
    // A folder, in the file manager; false when the desktop has none.
    virtual bool explore(const QString &folder) = 0;
};
