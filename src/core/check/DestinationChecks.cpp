#include "check/DestinationChecks.h"

#include "app/Session.h"
#include "check/PrintCheck.h"
#include "waybill/WaybillComposer.h"

namespace DestinationChecks {

QList<PrintFinding> run(PrintCheck &check, WaybillComposer &composer, const Session &session,
                        const QList<int> &ids, CompositionOptions options)
{
    options.addressBook = true;
    const WaybillComposer::Batch openFiles(composer);
    QList<PrintFinding> findings;
    for (const int id : ids) {
        composer.currentData(QString::number(id), options);
        for (PrintFinding &finding : check.check(session.singleData, session.styleLines)) {
            finding.labelId = QString::number(id);
            findings.append(finding);
        }
    }
    return findings;
}

} // namespace DestinationChecks
