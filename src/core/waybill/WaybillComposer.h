#pragma once

#include "store/DatabaseUseLock.h"
#include "waybill/CompositionOptions.h"

#include <QHash>
#include <QStringList>

#include <memory>

class Session;
class Store;
class StyleItemServices;

// Builds the current waybill (Session::singleData) from the address book or
// from the waybill file, and writes every datum into the slots of the loaded
// style. It also keeps the item names and amount of the last composition made
// without fixed items, to put back when the fixed items are switched off.
//
// Database errors raise StoreException.
class WaybillComposer
{
public:
    // Keeps the address and members files open while it lives, for a run of
    // compositions such as a batch print; otherwise each query opens its file.
    // No restore replaces the files meanwhile. Each sender is read once while
    // the address file stays unchanged; any change to it is read again.
    class Batch
    {
    public:
        explicit Batch(WaybillComposer &composer);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        DatabaseUseLock mInUse;
        WaybillComposer &mComposer;
    };

    WaybillComposer(Session &session, StyleItemServices &items);
    ~WaybillComposer();

    // The file that file mode reads; the work folder's "singledata.txt" unless set.
    void setDataFile(const QString &path) { mDataFile = path; }

    // Composes the waybill of the destination (its address ID, or empty) in
    // address-book mode, or the waybill of the file otherwise.
    void currentData(const QString &destinationId, const CompositionOptions &options);
    // Composes the sender lines and slots; an ID below 1 means sender 1.
    void setSenderData(const QString &senderId);
    // The sender ID the last composition looked for and did not find (the
    // sender was deleted); empty when it was found.
    const QString &missingSenderId() const { return mMissingSenderId; }
    // Puts the fixed texts into the item and amount lines and slots, or, when
    // switched off, the texts of the last composition made without them.
    void applyFixedItems(bool fixed, const FixedTexts &fixedTexts);
    // The print-date slots, after the date or its "印刷しない" box changed.
    void setPrintDate(const PrintDate &printDate);
    // Empties every slot from 1 to 120, as start-up does before the first
    // composition; slot 0 marks the form's own captions and keeps its texts.
    void clearSlots();

    const FixedTexts &fixedBackup() const { return mFixedBackup; }
    // The members store kept open by a batch in progress; null outside one.
    Store *batchMembersDb() const { return mMembersDb.get(); }

    // Empties the text of every date item (slots 28 to 30) of a style being
    // opened; the item keeps its place and look.
    static void resetDateItems(QStringList &styleLines);

private:
    class SlotWrites;

    void composeFromAddressBook(const QString &destinationId, const CompositionOptions &options,
                                QString &senderId);
    void composeFromFile();
    int amountLine() const;
    void writeDestinationSlots();
    void writeItemSlots(const QString &amountPrefix);
    void writeTimeSlotMark();
    QString line(int n) const;
    void setLine(int n, const QString &text);
    void padLines();
    void setSlot(int slot, const QString &text);
    // destinationJustRead: this composition has just read its destination
    // through the batch's connection.
    void writeSender(const QString &senderId, bool destinationJustRead);
    // The sender's columns, from the batch's senders when the address file
    // has not changed since they were read.
    QStringList senderRow(int id, bool destinationJustRead);

    Session &mSession;
    StyleItemServices &mItems;
    QString mDataFile;
    FixedTexts mFixedBackup;
    QString mMissingSenderId;
    // Slot texts of the call in progress, written in one pass when it ends.
    QHash<int, QString> mPendingSlots;
    int mSlotWriteDepth = 0;
    std::shared_ptr<Store> mAddressDb; // open during a batch
    std::shared_ptr<Store> mMembersDb;
    QHash<int, QStringList> mBatchSenders;
    unsigned mBatchSendersVersion = 0;
};
