#pragma once

#include <QString>

class DestinationListPanel;
class ItemSelectDialog;
class Session;

// "選択中の商品を入れ替える": asks for the new item names, amount, date and
// time slot and writes them, with the chosen sender, into the settings of
// every ticked destination that the list shows.
class ItemChangeCommand
{
public:
    ItemChangeCommand(Session &session, DestinationListPanel &list, ItemSelectDialog &dialog);

    // fixedItemsCaption: the caption of the fixed-items box when it is ticked,
    // which refuses the command; empty otherwise. senderId: the sender chosen
    // on the print-settings page.
    void run(const QString &fixedItemsCaption, const QString &senderId);

private:
    Session &mSession;
    DestinationListPanel &mList;
    ItemSelectDialog &mDialog;
};
