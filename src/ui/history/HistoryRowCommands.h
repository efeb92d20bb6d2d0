#pragma once

#include "history/HistoryEntry.h"
#include "waybill/WaybillSource.h"

#include <functional>
#include <optional>

class CustomerEditDialog;
class QString;
class Session;
class SenderTree;

// The commands that take a printed label back out of the history: "履歴から
// 印刷" loads it into the waybill with the sender it came from and opens the
// data edit dialog; "履歴から…登録" opens the destination dialog filled from it.
class HistoryRowCommands
{
public:
    // What the commands need of the main window.
    struct Window
    {
        SenderTree *senders = nullptr;          // the sender list of the print-settings page
        std::function<QString()> senderCaption; // the caption of the box around it
        // Brings the print-settings page and the preview to the front and
        // composes the waybill file, as the source says, with the selected sender.
        std::function<void(const WaybillSource &)> showWaybill;
        std::function<void()> editWaybill; // the data edit dialog, modally
    };

    HistoryRowCommands(Session &session, CustomerEditDialog &destinations, Window window);

    void reprint(int historyId);
    void copyToAddressBook(int historyId);

private:
    // The row; nothing when it is gone or cannot be read (which is reported).
    std::optional<HistoryEntry> entry(int historyId) const;

    Session &mSession;
    CustomerEditDialog &mDestinations;
    Window mWindow;
};
