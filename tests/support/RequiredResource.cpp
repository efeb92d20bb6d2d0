/*
 * Decides whether a missing test resource fails rather than skips: true only when CI equals "true"
 * in any letter case.
 */
#include "support/RequiredResource.h"

#include <QString>
#include <QtGlobal>

namespace RequiredResource {

bool missingFails()
{
    return qEnvironmentVariable("CI").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

} // namespace RequiredResource
