#pragma once

#include "app/DesktopShell.h"

#include <QStringList>

// A desktop shell that opens nothing and records each request as
// "open <target>" or "explore <folder>", for tests.
class ScriptedShell : public DesktopShell
{
public:
    void open(const QString &target) override;
    void explore(const QString &folder) override;

    const QStringList &requests() const { return mRequests; }
    void clear() { mRequests.clear(); }

private:
    QStringList mRequests;
};
