#pragma once

#include "check/PrintFinding.h"
#include "waybill/CompositionOptions.h"

#include <QList>

class PrintCheck;
class Session;
class WaybillComposer;

namespace DestinationChecks {

// Composes each destination of the address book in turn, as the batch print
// does (the files kept open), and checks it. Each finding names the ID asked
// for, also where the address book has no such destination.
// Database errors raise SQLiteException.
QList<PrintFinding> run(PrintCheck &check, WaybillComposer &composer, const Session &session,
                        const QList<int> &ids, CompositionOptions options);

} // namespace DestinationChecks
