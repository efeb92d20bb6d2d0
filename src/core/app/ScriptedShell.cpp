#include "app/ScriptedShell.h"

void ScriptedShell::open(const QString &target)
{
    mRequests.append(QStringLiteral("open ") + target);
}

void ScriptedShell::explore(const QString &folder)
{
    mRequests.append(QStringLiteral("explore ") + folder);
}
