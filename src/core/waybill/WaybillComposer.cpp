/*
 * Fills Session::singleData either from the address and members tables or from the waybill file,
 * then copies its lines into numbered slots of the loaded style. Each public call opens a
 * SlotWrites guard. Inside a guard, setSlot only queues texts in mPendingSlots, and the outermost
 * guard writes them with one chrchange call, so nested calls such as writeSender inside
 * currentData share that single pass. A Batch holds a shared database lock and keeps both stores
 * open in mAddressDb and mMembersDb. firstRow reuses those connections, and senderRow caches
 * sender rows against the address store's data version. setLine pads the list to LineCount before
 * every write.
 */
#include "waybill/WaybillComposer.h"

#include "app/Session.h"
#include "store/Store.h"
#include "style/StyleItemServices.h"
#include "style/TextItemLine.h"
#include "text/FieldList.h"
#include "text/NumberText.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"
#include "waybill/TimeSlots.h"

#include <algorithm>
#include <optional>

namespace L = SingleDataLine;

namespace {

const QString YenMark = QStringLiteral("\\");

// The values of the first row of a query, read by column rather than split
// from a ";" line, so a value holding ";" stays in its own column. Missing
// rows and columns read as empty. Runs on the open connection when there is one.
QStringList firstRow(Store *open, const StoreLocation &store, const QString &sql,
                     const QVariantList &values, int columns)
{
    // During a batch the kept connection is reused. Otherwise store.open() gives the connection
    // for this one query.
    const StoreTable table =
        open ? open->getTable(sql, values) : store.open()->getTable(sql, values);
    // The row has exactly `columns` entries even when the query returns fewer columns or no row,
    // so callers may index any column below `columns`.
    QStringList row(columns);
    if (table.eof())
        return row;
    for (int column = 0; column < columns && column < table.colCount(); ++column)
        row[column] = table.fieldAsString(column);
    return row;
}

// The amounts, counts and weights of a destination print nothing for "0".
QString blankZero(const QString &value)
{
    // Only the exact text "0" is blanked: "00" or " 0" pass through unchanged.
    return value == QStringLiteral("0") ? QString() : value;
}

QString zipHead(const QString &zip)
{
    return zip.left(3);
}

QString zipTail(const QString &zip)
{
    // Example: the zip "1000005" gives the head "100" and the tail "0005". A shorter zip gives a
    // shorter or empty tail.
    return zip.mid(3, 4);
}

// Slots from 0 to this one start empty.
constexpr int LastClearedSlot = 120;

} // namespace

// The shared lock is taken before the stores are opened, because members are initialised in
// declaration order.
WaybillComposer::Batch::Batch(WaybillComposer &composer)
    : mInUse(composer.mSession.folders().database, DatabaseUseLock::Mode::Shared,
             DatabaseUseLock::UsualWait)
    , mComposer(composer)
{
    composer.mAddressDb = composer.mSession.stores().address.open();
    composer.mMembersDb = composer.mSession.stores().members.open();
}

WaybillComposer::Batch::~Batch()
{
    // The cached senders are dropped together with the connections, because their version check
    // reads mAddressDb. After the reset, each query opens its store again.
    mComposer.mBatchSenders.clear();
    mComposer.mAddressDb.reset();
    mComposer.mMembersDb.reset();
}

WaybillComposer::WaybillComposer(Session &session, StyleItemServices &items)
    : mSession(session)
    , mItems(items)
    , mDataFile(session.folders().singleDataFile())
{}

WaybillComposer::~WaybillComposer() = default;

// A composition sets some sixty slots; finding each in the style on its own
// would scan the style sixty times. The texts set during one public call go
// into the style in one pass as the call ends, also when it ends by an error.
class WaybillComposer::SlotWrites
{
public:
    explicit SlotWrites(WaybillComposer &composer)
        : mComposer(composer)
    {
        // The depth counts nested guards. Only the guard that brings it back to 0 writes the
        // queue.
        ++mComposer.mSlotWriteDepth;
    }
    ~SlotWrites()
    {
        // This runs in the destructor, so slots queued before an exception are still written. An
        // empty queue skips the call to chrchange.
        if (--mComposer.mSlotWriteDepth > 0 || mComposer.mPendingSlots.isEmpty())
            return;
        mComposer.mItems.chrchange(mComposer.mPendingSlots);
        mComposer.mPendingSlots.clear();
    }
    SlotWrites(const SlotWrites &) = delete;
    SlotWrites &operator=(const SlotWrites &) = delete;

private:
    WaybillComposer &mComposer;
};

void WaybillComposer::currentData(const QString &destinationId, const CompositionOptions &options)
{
    const SlotWrites writes(*this);
    // Both compose paths replace the list. Clearing it first means that no old waybill remains if
    // a query throws before the replacement.
    mSession.singleData.clear();
    // composeFromAddressBook may replace this with the destination's own sender when fixed items
    // are off.
    QString senderId = options.selectedSenderId;
    if (options.addressBook)
        composeFromAddressBook(destinationId, options, senderId);
    else
        composeFromFile();

    writeDestinationSlots();
    // With fixed items on, the fixed texts overwrite the composed item and amount lines. With them
    // off, the composed lines are saved in mFixedBackup, which applyFixedItems puts back when
    // fixed items are switched off later.
    if (options.fixedItems) {
        for (int i = 0; i < 5; ++i)
            setLine(L::ItemName1 + i, options.fixedTexts.itemNames[i]);
        setLine(amountLine(), options.fixedTexts.amount);
    } else {
        for (int i = 0; i < 5; ++i)
            mFixedBackup.itemNames[i] = line(L::ItemName1 + i);
        mFixedBackup.amount = line(amountLine());
    }
    // Only here does the amount get the yen prefix. applyFixedItems rewrites the same slots with
    // no prefix.
    writeItemSlots(options.yenMark ? YenMark : QString());
    // The sender cache is used only when an address-book destination was just queried on the batch
    // connection.
    writeSender(senderId, options.addressBook && !destinationId.isEmpty());

    const QString date = line(L::ArriveDate);
    // The three slash-separated parts of the arrival date go to slots 21, 22 and 23.
    for (int part = 1; part <= 3; ++part)
        setSlot(20 + part, slashField(date, part));
    // Slots 101 to 110 repeat the destination. Unlike slots 8 to 10, the phone number is split
    // into three parts here for every edition.
    setSlot(101, zipHead(line(L::Zip)));
    setSlot(102, zipTail(line(L::Zip)));
    setSlot(103, line(L::Address1));
    setSlot(104, line(L::Address2));
    setSlot(105, line(L::Address3));
    setSlot(106, line(L::Name));
    for (int part = 1; part <= 3; ++part)
        setSlot(107 + part, dashField(line(L::Tel), part));
    setSlot(70, line(L::Num));
    setSlot(71, line(L::Hoken));
    writeTimeSlotMark();
    setPrintDate(options.printDate);
}

void WaybillComposer::setSenderData(const QString &senderId)
{
    writeSender(senderId, false);
}

void WaybillComposer::writeSender(const QString &senderId, bool destinationJustRead)
{
    const SlotWrites writes(*this);
    padLines();
    // Any result below 1, including the 0 that unparsable text gives, becomes sender 1. So "" and
    // "-3" both read sender 1.
    const int id = std::max(1, strToIntDef(senderId, 0));
    const QStringList sender = senderRow(id, destinationJustRead);
    // Column 0 is the ID. firstRow leaves it empty when no company row matched, and that is how a
    // deleted sender is detected.
    mMissingSenderId = sender[0].isEmpty() ? QString::number(id) : QString();
    setLine(L::SenderName, sender[1]);
    setLine(L::SenderZip, sender[2]);
    // Example: the area, city and location columns are joined with no separator. The building goes
    // on the next line.
    setLine(L::SenderAddress1, sender[3] + sender[4] + sender[5]);
    setLine(L::SenderAddress2, sender[6]);
    setLine(L::SenderTel, sender[7]);
    setLine(L::Account1, sender[8]);
    setLine(L::Account2, sender[9]);
    setLine(L::Account3, sender[10]);

    setSlot(16, line(L::SenderName));
    setSlot(116, line(L::SenderName));
    // Parts 0 to 2 write the account parts to slots 51 to 53 and 151 to 153, and the sender's
    // phone parts 1 to 3 to slots 18 to 20.
    for (int part = 0; part < 3; ++part) {
        setSlot(51 + part, line(L::Account1 + part));
        setSlot(151 + part, line(L::Account1 + part));
        setSlot(18 + part, dashField(line(L::SenderTel), part + 1));
    }
    setSlot(11, zipHead(line(L::SenderZip)));
    setSlot(12, zipTail(line(L::SenderZip)));
    setSlot(13, line(L::SenderAddress1));
    setSlot(14, line(L::SenderAddress2));
}

void WaybillComposer::applyFixedItems(bool fixed, const FixedTexts &fixedTexts)
{
    const SlotWrites writes(*this);
    // When fixed is off, this restores the lines of the last composition made without fixed items,
    // as saved by currentData.
    const FixedTexts &texts = fixed ? fixedTexts : mFixedBackup;
    for (int i = 0; i < 5; ++i)
        setLine(L::ItemName1 + i, texts.itemNames[i]);
    setLine(amountLine(), texts.amount);
    // Because the prefix is empty here, toggling fixed items drops a yen mark that currentData may
    // have added.
    writeItemSlots(QString());
}

void WaybillComposer::setPrintDate(const PrintDate &printDate)
{
    const SlotWrites writes(*this);
    // When the date is suppressed, the three slots are emptied but the date itself is kept in
    // printDate.
    const bool shown = !printDate.suppressed;
    setSlot(121, shown ? printDate.date.toString(QStringLiteral("yyyy")) : QString());
    setSlot(122, shown ? printDate.date.toString(QStringLiteral("MM")) : QString());
    setSlot(123, shown ? printDate.date.toString(QStringLiteral("dd")) : QString());
}

void WaybillComposer::clearSlots()
{
    const SlotWrites writes(*this);
    // Slot 0 means "no datum": texts that carry it are the form's own captions.
    for (int slot = 1; slot <= LastClearedSlot; ++slot)
        setSlot(slot, QString());
}

void WaybillComposer::resetDateItems(QStringList &styleLines)
{
    // The slot numbers are compared as text, so only the exact field texts "28", "29" and "30"
    // match.
    static const QStringList dateSlots{QStringLiteral("28"), QStringLiteral("29"),
                                       QStringLiteral("30")};
    for (qsizetype n = 1; n < styleLines.size(); ++n) {
        TextItemLine item(styleLines.at(n));
        if (!dateSlots.contains(item.field(2)))
            continue;
        item.setField(1, QStringLiteral("0"));
        item.setField(20, QString());
        styleLines[n] = item.toLine();
    }
}

void WaybillComposer::composeFromAddressBook(const QString &destinationId,
                                             const CompositionOptions &options, QString &senderId)
{
    // These sizes match the column counts of the queries below. Without a destination they stay
    // all empty, so the lines come out blank.
    QStringList address(9);
    QStringList member(16);
    if (!destinationId.isEmpty()) {
        address = firstRow(
            mAddressDb.get(), mSession.stores().address,
            QStringLiteral("SELECT ID,namae1 as \"cnt::text\",namae2 as \"cnt::text\",zipcode as "
                           "\"cnt::text\",area as \"cnt::text\",city as \"cnt::text\",location as "
                           "\"cnt::text\",building as \"cnt::text\",tel as \"cnt::text\" FROM "
                           "address where id=?"),
            {destinationId}, 9);
        // The members row is keyed by the destination and the edition code. By the uses below,
        // column 2 is the sender, 3 the sales amount, 4 to 7 the items, 9 and 10 the date and time
        // slot, and 11 to 15 the cash-on-delivery amount, count, weight, charge and insured value.
        member = firstRow(mMembersDb.get(), mSession.stores().members,
                          QStringLiteral("select * FROM memberitem where userID=? and  kind=?"),
                          {destinationId, mSession.editionCode()}, 16);
        // The destination's stored sender replaces the selected one only when fixed items are off.
        if (!options.fixedItems)
            senderId = member[2];
    }
    // Only columns 1 to 8 are filled from the order, so the ID column stays empty and the
    // DestinationId line marks the destination as gone.
    if (options.order && address[0].isEmpty() && options.order->shipTo.size() == 8) {
        // The destination was deleted since the import: the order still knows where it goes.
        for (int i = 0; i < 8; ++i)
            address[1 + i] = options.order->shipTo[i];
    }
    // For an order, only the stored sender survives. The order total goes to column 3 only for
    // edition 10, while collect always goes to column 11, the cash-on-delivery line.
    if (options.order) {
        // Nothing of the destination's last settings goes onto an order's label.
        const QString sender = member[2];
        member = QStringList(16);
        member[2] = sender;
        member[3] = mSession.editionCode() == 10 ? options.order->total : QString();
        for (int i = 0; i < 4; ++i)
            member[4 + i] = options.order->items.value(i);
        member[11] = options.order->collect;
    }
    // The two name columns are joined without a separator.
    const QString name = address[1] + address[2];
    const QString &zip = address[3];
    const QString &tel = address[8];

    // Replacing the list with LineCount empty lines leaves every line this method does not set
    // empty.
    mSession.singleData = QStringList(L::LineCount);
    setLine(L::ListZip, zip);
    setLine(L::ListAddress, address[4] + address[5] + address[6] + address[7]);
    setLine(L::ListTel, tel);
    setLine(L::ListName, name);
    setLine(L::DestinationId, address[0]);
    setLine(L::Name, name);
    setLine(L::Zip, zip);
    setLine(L::Address1, address[4] + address[5]);
    setLine(L::Address2, address[6]);
    setLine(L::Tel, tel);
    setLine(L::Uriage, member[3]);
    for (int i = 0; i < 4; ++i)
        setLine(L::ItemName1 + i, member[4 + i]);
    setLine(L::ArriveDate, member[9]);
    setLine(L::TimeSelect, member[10]);
    for (int i = 0; i < 5; ++i)
        setLine(L::Daibiki + i, blankZero(member[11 + i]));
    setLine(L::Address3, address[7]);
    // The members row holds only four items, so the fifth item comes from an order alone.
    if (options.order)
        setLine(L::ItemName1 + 4, options.order->items.value(4));
}

QStringList WaybillComposer::senderRow(int id, bool destinationJustRead)
{
    // This query has eleven columns: ID, name, zip, area, city, location, building, phone and the
    // three account parts. writeSender indexes them in that order.
    const auto read = [this, id] {
        return firstRow(
            mAddressDb.get(), mSession.stores().address,
            QStringLiteral("SELECT ID,NAMAE1 as \"cnt::text\",ZIPCODE as \"cnt::text\",AREA as "
                           "\"cnt::text\",CITY as \"cnt::text\",LOCATION as \"cnt::text\","
                           "BUILDING as \"cnt::text\",TEL as \"cnt::text\",tagchr1 as "
                           "\"cnt::text\",tagchr2 as \"cnt::text\",tagchr3 as \"cnt::text\" "
                           "FROM company where ID=?"),
            {id}, 11);
    };
    // The version is that of the connection's last read; without the
    // destination's just before it may be behind, and the cache is not used.
    if (!mAddressDb || !destinationJustRead)
        return read();
    // The version is read before the lookup. If it differs from the one the cache was filled
    // under, the cache is dropped.
    const unsigned version = mAddressDb->dataVersion();
    if (version != mBatchSendersVersion)
        mBatchSenders.clear();
    const auto known = mBatchSenders.constFind(id);
    if (known != mBatchSenders.cend())
        return *known;
    const QStringList sender = read();
    // The read itself may have found the file changed.
    mBatchSendersVersion = mAddressDb->dataVersion();
    if (mBatchSendersVersion != version)
        mBatchSenders.clear();
    mBatchSenders.insert(id, sender);
    return sender;
}

void WaybillComposer::composeFromFile()
{
    const std::optional<QStringList> lines = SingleDataFile::read(mDataFile);
    // A missing or unreadable file gives an empty list, which padding turns into LineCount empty
    // lines. WaybillCheck then refuses such a waybill.
    mSession.singleData = lines ? *lines : QStringList();
    // A short file still gives every line a composition writes.
    padLines();
}

int WaybillComposer::amountLine() const
{
    return mSession.editionCode() == 10 ? L::Uriage : L::Daibiki;
}

void WaybillComposer::writeDestinationSlots()
{
    setSlot(1, zipHead(line(L::Zip)));
    setSlot(2, zipTail(line(L::Zip)));
    setSlot(3, line(L::Address1));
    setSlot(4, line(L::Address2));
    setSlot(5, line(L::Address3));
    setSlot(6, line(L::Name));
    const QString tel = line(L::Tel);
    // Edition 30 gets the phone digits joined in slot 8. Slots 9 and 10 are emptied so that parts
    // of an earlier waybill do not remain.
    if (mSession.editionCode() == 30) {
        setSlot(8, dashField(tel, 1) + dashField(tel, 2) + dashField(tel, 3));
        setSlot(9, QString());
        setSlot(10, QString());
        return;
    }
    for (int part = 1; part <= 3; ++part)
        setSlot(7 + part, dashField(tel, part));
}

void WaybillComposer::writeItemSlots(const QString &amountPrefix)
{
    for (int i = 0; i < 4; ++i)
        setSlot(31 + i, line(L::ItemName1 + i));
    // An amount of nothing prints nothing, not a currency mark alone.
    const QString value = line(amountLine());
    // The test uses the trimmed text, so " 0 " counts as nothing. The slot still receives the
    // untrimmed value after the prefix.
    const bool nothing = blankZero(value.trimmed()).isEmpty();
    const QString amount = nothing ? QString() : amountPrefix + value;
    setSlot(41, amount);
    setSlot(141, amount);
    // Slot 35 is the fifth message line of the payment slip; on a waybill it is
    // the second amount slot of the cash-on-delivery forms, which print the
    // amount to collect in either.
    setSlot(35, mSession.editionCode() == 10 ? line(L::ItemName5) : amount);
}

void WaybillComposer::writeTimeSlotMark()
{
    // All seven slots are cleared before marking, so a label of another edition, or text that
    // matches no label, leaves no mark at all.
    for (int slot = TimeSlots::FirstSlot; slot <= TimeSlots::LastSlot; ++slot)
        setSlot(slot, QString());
    if (const auto marked = TimeSlots::markedSlot(mSession.editionCode(), line(L::TimeSelect)))
        setSlot(*marked, TimeSlots::mark());
}

QString WaybillComposer::line(int n) const
{
    // value() returns an empty string for any line past the end.
    return mSession.singleData.value(n);
}

void WaybillComposer::setLine(int n, const QString &text)
{
    padLines();
    // n must be below LineCount, which holds for every SingleDataLine constant.
    mSession.singleData[n] = text;
}

void WaybillComposer::padLines()
{
    if (mSession.singleData.size() < L::LineCount)
        mSession.singleData.resize(L::LineCount);
}

void WaybillComposer::setSlot(int slot, const QString &text)
{
    // Inside a guard, a later write to the same slot replaces the earlier one in the hash, so the
    // last text wins. Outside any guard, the write goes to the style at once.
    if (mSlotWriteDepth > 0)
        mPendingSlots.insert(slot, text);
    else
        mItems.chrchange(slot, text);
}
