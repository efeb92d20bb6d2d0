/*
 * Records each request in order and reports success unless told to open nothing; nothing is ever
 * launched.
 */
#include "app/ScriptedShell.h"

bool ScriptedShell::open(const QString &target)
{
    mRequests.append(QStringLiteral("open ") + target);
    return !mOpensNothing;
}

bool ScriptedShell::explore(const QString &folder)
{
    mRequests.append(QStringLiteral("explore ") + folder);
    return !mOpensNothing;
}
