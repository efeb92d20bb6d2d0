#pragma once

#include "style/StyleDocument.h"
#include "style/StyleItemServices.h"
#include "waybill/WaybillComposer.h"

class CliSession;

// A style and the composition over it, as the program holds them after
// start-up: the style opened with its date items reset, every slot emptied.
struct CliWaybill
{
    // dataFile: the waybill file that file mode reads; empty for the work folder's.
    CliWaybill(CliSession &cli, const QString &dataFile);

    // False, after reporting why, when the style cannot be opened.
    bool open(const QString &stylePath);

    CliSession &cli;
    StyleItemServices items;
    WaybillComposer composer;
    StyleDocument style;
};
