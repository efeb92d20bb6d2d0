#pragma once

#include "app/DesktopShell.h"

#include <QStringList>

// A desktop shell that opens nothing and records each request as
// "open <target>" or "explore <folder>", for tests; it answers as a desktop
// with or without the programs to open them.
class ScriptedShell : public DesktopShell
{
public:
    bool open(const QString &target) override;
    bool explore(const QString &folder) override;

    const QStringList &requests() const { return mRequests; }
    void clear() { mRequests.clear(); }
    void setOpensNothing(bool nothing) { mOpensNothing = nothing; }

private:
    QStringList mRequests;
    bool mOpensNothing = false;
};
