/*
 * Builds the style and composition a verb works on: the constructor ties both to the session, and
 * open starts a new style, loads the file, reports, and empties the composer's slots only when it
 * loaded.
 */
#include "CliWaybill.h"

#include "CliSession.h"

CliWaybill::CliWaybill(CliSession &cli, const QString &dataFile)
    : cli(cli)
    , items(cli.session().styleLines)
    , composer(cli.session(), items)
    , style(cli.session())
{
    if (!dataFile.isEmpty())
        composer.setDataFile(dataFile);
    style.setDateSlotReset(&WaybillComposer::resetDateItems);
}

bool CliWaybill::open(const QString &stylePath)
{
    style.newStyle();
    const bool opened = style.open(stylePath);
    cli.reportShown();
    if (opened)
        composer.clearSlots();
    return opened;
}
