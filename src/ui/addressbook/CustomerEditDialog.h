#pragma once

#include "addressbook/DestinationDialogEdition.h"
#include "addressbook/DestinationPrefill.h"
#include "addressbook/DestinationStore.h"

#include <QDialog>
#include <QString>

#include <memory>

class PhraseListDialog;
class QLabel;
class QLineEdit;
class Session;
class SenderTree;
class ZipGuideDialog;
namespace Ui {
class CustomerEditDialog;
}

// Creates, changes or deletes one destination of the address book together
// with its settings for the running edition. The three status panels carry the
// mode: "追加" or "修正", the destination's ID, and "rireki" when the opener
// filled the dialog itself. Closing it in any way empties it.
class CustomerEditDialog : public QDialog
{
    Q_OBJECT

public:
    CustomerEditDialog(Session &session, ZipGuideDialog &zipGuide, PhraseListDialog &phrases,
                       QWidget *parent = nullptr);
    ~CustomerEditDialog() override;

    // The main window's sender list, copied into the dialog's at each opening.
    void setSenderSource(const SenderTree *senders) { mSenderSource = senders; }

    // A new destination, with the sender of that ID preselected (none when empty).
    int openNew(const QString &selectedSenderId);
    // The stored destination of that ID.
    int openEdit(int destinationId);
    // Values gathered elsewhere, for a new destination or the one named in the
    // prefill when it still exists. A sender name that is not in the list is
    // reported and leaves no sender selected.
    int openFromHistory(const DestinationPrefill &prefill);

    QString statusText(int panel) const;

    void save();
    void deleteDestination();
    // Fills prefecture, city and town area from the postal code; a code that is
    // not seven digits is refused with a notice.
    void lookupZipCode();
    void searchZipCode();
    void pickItem(int number);

signals:
    // The address book changed: the destination list reads it again.
    void addressBookChanged();
    // A phrase went into an item name.
    void itemPicked();

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyEdition();
    void setMode(const QString &mode, const QString &id, const QString &marker);
    void copySenders();
    void selectSender(const QString &id);
    void selectPrefecture(const QString &name);
    void selectTimeSlot(const QString &text);
    void fill(const DestinationAddress &address, const DestinationSettings &settings);
    void fillFromZipCode(const QString &code);
    void clear();
    QLineEdit *itemField(int number) const;
    int destinationId() const;
    DestinationAddress address() const;
    DestinationSettings settings() const;

    Session &mSession;
    ZipGuideDialog &mZipGuide;
    PhraseListDialog &mPhrases;
    DestinationStore mStore;
    DestinationDialogEdition mEdition;
    // The settings the dialog opened on: what it does not show is saved as it
    // was, never blanked.
    DestinationSettings mOpenedSettings;
    const SenderTree *mSenderSource = nullptr;
    std::unique_ptr<Ui::CustomerEditDialog> mUi;
    QLabel *mStatus[3];
};
