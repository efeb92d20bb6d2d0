/*
 * Reads one history entry by ID, with read errors reported, and hands it to one of two commands.
 * reprint rebuilds the waybill line from the entry and writes it to the single-data file. It then
 * selects the recorded sender in the main window's sender list and has the window compose the
 * waybill. Finally it writes the session's single data over the file before opening the edit
 * dialog. copyToAddressBook maps the entry's columns onto a DestinationPrefill and opens the
 * destination dialog with it.
 */
#include "history/HistoryRowCommands.h"

#include "addressbook/CustomerEditDialog.h"
#include "addressbook/DestinationPrefill.h"
#include "addressbook/Prefectures.h"
#include "addressbook/SenderTree.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "history/HistoryEntry.h"
#include "history/HistoryReprint.h"
#include "platform/ErrorBoundary.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"

namespace {

const QString Notice = QStringLiteral("確認");

DestinationPrefill prefillOf(const HistoryEntry &entry, int edition)
{
    const auto value = [&entry](const char *column) {
        return entry.value(QString::fromLatin1(column));
    };
    DestinationPrefill prefill;
    prefill.destinationId = value("userid");
    // splitPrefecture divides the stored first address line into the area and city fields.
    const PrefectureSplit address1 = splitPrefecture(value("address1"));
    DestinationAddress &a = prefill.address;
    a.namae1 = value("namae1");
    a.zipcode = value("zipcode");
    a.area = address1.prefecture;
    a.city = address1.rest;
    a.location = value("address2");
    a.building = value("address3");
    a.tel = value("tel");
    DestinationSettings &s = prefill.settings;
    for (int i = 0; i < 4; ++i)
        s.itemNames[i] = entry.value(QStringLiteral("itemname%1").arg(i + 1));
    s.arriveDate = value("arrivedate");
    s.timeSelect = value("timeselect");
    s.num = value("num");
    s.kg = value("kg");
    s.hoken = value("hoken");
    (edition == 10 ? s.uriage : s.daibiki) = entry.amount(edition);
    prefill.senderName = value("snamae1");
    return prefill;
}

} // namespace

HistoryRowCommands::HistoryRowCommands(Session &session, CustomerEditDialog &destinations,
                                       Window window)
    : mSession(session)
    , mDestinations(destinations)
    , mWindow(std::move(window))
{}

std::optional<HistoryEntry> HistoryRowCommands::entry(int historyId) const
{
    std::optional<HistoryEntry> row;
    // A read that throws is reported and leaves row empty, as does an ID with no row, so callers
    // simply stop on an empty result.
    reportErrors(mSession.dialogs(),
                 [&] { row = HistoryEntry::read(mSession.stores().members, historyId); });
    return row;
}

void HistoryRowCommands::reprint(int historyId)
{
    const std::optional<HistoryEntry> row = entry(historyId);
    if (!row)
        return;
    const QStringList waybill = HistoryReprint::waybill(*row, mSession.editionCode());
    const QString path = mSession.folders().singleDataFile();
    // When the write fails, the sender list and the waybill are left as they were.
    if (!SingleDataFile::write(path, waybill)) {
        mSession.dialogs().messageBox(
            Notice, QStringLiteral("送り状データを保存できませんでした。\r\n%1").arg(path));
        return;
    }

    // The sender now comes from the sender list, by the name it was printed with.
    const QString senderName = waybill[SingleDataLine::SenderName].trimmed();
    SenderTree *senders = mWindow.senders;
    int found = -1;
    // Both names are trimmed before comparing, and the loop stops at the first match, so among
    // duplicate names the topmost one wins.
    for (int i = 0; i < senders->topLevelItemCount() && found < 0; ++i) {
        if (senders->topLevelItem(i)->text(1).trimmed() == senderName)
            found = i;
    }
    if (found >= 0)
        senders->selectIndex(found);
    else
        mSession.dialogs().messageBox(Notice, mWindow.senderCaption() + u'[' +
                                                  waybill[SingleDataLine::SenderName] +
                                                  QStringLiteral("]が見つかりません。"));
    mWindow.showWaybill(WaybillSource::historyRow(
        historyId, HistoryReprint::printDate(*row, mSession.editionCode())));
    // The data edit dialog opens on the file: it is to show the sender the
    // label now prints with, not the one recorded.
    SingleDataFile::write(path, mSession.singleData);
    mWindow.editWaybill();
}

void HistoryRowCommands::copyToAddressBook(int historyId)
{
    if (const std::optional<HistoryEntry> row = entry(historyId))
        mDestinations.openFromHistory(prefillOf(*row, mSession.editionCode()));
}
