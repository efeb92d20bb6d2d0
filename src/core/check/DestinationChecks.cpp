/*
 * Runs the print check over a list of destination IDs: each is composed in turn, checked, and its
 * findings are tagged with that ID, one progress step per ID.
 */
#include "check/DestinationChecks.h"

#include "app/Session.h"
#include "app/WorkProgress.h"
#include "check/PrintCheck.h"
#include "waybill/WaybillComposer.h"

namespace DestinationChecks {

std::optional<QList<PrintFinding>> run(PrintCheck &check, WaybillComposer &composer,
                                       const Session &session, const QList<int> &ids,
                                       CompositionOptions options, WorkProgress &progress)
{
    // options is taken by value, so forcing addressBook here does not change the caller's options.
    options.addressBook = true;
    // The batch lives until the function returns, keeping the composer's files open across every
    // ID.
    const WaybillComposer::Batch openFiles(composer);
    progress.start(PrintCheck::progressTask(), ids.size());
    QList<PrintFinding> findings;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString id = QString::number(ids.at(i));
        // The check reads session.singleData, so the composition for this ID must come first.
        composer.currentData(id, options);
        for (PrintFinding &finding : check.check(session.singleData, session.styleLines)) {
            finding.labelId = id;
            findings.append(finding);
        }
        // A stop discards the findings gathered so far.
        if (!progress.advance(i + 1))
            return std::nullopt;
    }
    return findings;
}

} // namespace DestinationChecks
