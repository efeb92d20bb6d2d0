#pragma once

#include "check/PrintFinding.h"
#include "waybill/CompositionOptions.h"

#include <QList>

#include <optional>

class PrintCheck;
class Session;
class WaybillComposer;
class WorkProgress;

namespace DestinationChecks {

// Composes each destination of the address book in turn, as the batch print
// does (the files kept open), and checks it, a step of the progress each.
// Each finding names the ID asked for, also where the address book has no
// such destination. Nothing when the user stops it.
// Database errors raise StoreException.
std::optional<QList<PrintFinding>> run(PrintCheck &check, WaybillComposer &composer,
                                       const Session &session, const QList<int> &ids,
                                       CompositionOptions options, WorkProgress &progress);

} // namespace DestinationChecks
