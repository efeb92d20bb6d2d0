/*
 * Runs the item-replacement command. It refuses while the fixed-items box is ticked and needs at
 * least one ticked destination that the list shows. It then applies the dialog's replacement to
 * those IDs in the members store with the chosen sender, and recomposes the selected destination's
 * waybill.
 */
#include "addressbook/ItemChangeCommand.h"

#include "addressbook/DestinationListPanel.h"
#include "addressbook/ItemSelectDialog.h"
#include "app/Dialogs.h"
#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"

ItemChangeCommand::ItemChangeCommand(Session &session, DestinationListPanel &list,
                                     ItemSelectDialog &dialog)
    : mSession(session)
    , mList(list)
    , mDialog(dialog)
{}

void ItemChangeCommand::run(const QString &fixedItemsCaption, const QString &senderId)
{
    Dialogs &dialogs = mSession.dialogs();
    const QString notice = QStringLiteral("確認");
    if (!fixedItemsCaption.isEmpty()) {
        dialogs.messageBox(notice, QStringLiteral("この機能を使う場合、") + fixedItemsCaption +
                                       QStringLiteral("るのチェックをはずしてください。"));
        return;
    }
    // Showing the page first runs its activation, which rebuilds the list, so the ticked IDs read
    // next match what the list shows now.
    mList.showPage();
    const QList<int> ids = mList.checkedListedIds();
    if (ids.isEmpty()) {
        dialogs.messageBox(
            notice, EditionPresentation::forEdition(mSession.editionCode()).destinationCategory() +
                        QStringLiteral("にチェックを入れてください"));
        return;
    }
    if (mDialog.exec() != QDialog::Accepted)
        return;
    try {
        mDialog.replacement().apply(mSession.stores().members, mSession.editionCode(), ids,
                                    senderId);
    } catch (const StoreException &error) {
        // One transaction: nothing was changed.
        DatabaseTrouble::report(dialogs, error);
    }
    // This also runs after a store error, so the waybill is always redrawn from what the store now
    // holds.
    mList.composeSelection();
}
