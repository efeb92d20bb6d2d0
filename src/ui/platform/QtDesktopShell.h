#pragma once

#include "app/DesktopShell.h"

// The desktop's own handlers: the default browser for web pages and HTML
// files, the file manager for folders. A missing file is handed over as it
// is; the desktop reports it its own way.
class QtDesktopShell : public DesktopShell
{
public:
    bool open(const QString &target) override;
    bool explore(const QString &folder) override;
};
