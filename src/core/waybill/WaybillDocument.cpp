#include "waybill/WaybillDocument.h"

#include "app/Session.h"
#include "waybill/SingleDataLine.h"
#include "waybill/WaybillCheck.h"
#include "waybill/WaybillComposer.h"

namespace L = SingleDataLine;

// Emits changed when a mutator ends, also when it ends by an error: the
// composer has written what it composed up to then.
class WaybillDocument::Changing
{
public:
    explicit Changing(WaybillDocument &document)
        : mDocument(document)
    {}
    ~Changing() { emit mDocument.changed(); }
    Changing(const Changing &) = delete;
    Changing &operator=(const Changing &) = delete;

private:
    WaybillDocument &mDocument;
};

WaybillDocument::WaybillDocument(Session &session, WaybillComposer &composer, QObject *parent)
    : QObject(parent)
    , mSession(session)
    , mComposer(composer)
{}

const QStringList &WaybillDocument::lines() const
{
    return mSession.singleData;
}

void WaybillDocument::compose(const WaybillSource &source, const CompositionOptions &options)
{
    mSource = source;
    mOptions = options;
    composeNow();
}

void WaybillDocument::refresh(const CompositionOptions &options)
{
    mOptions = options;
    composeNow();
    // The address book no longer has the destination: its ID line is empty.
    if (mSource.fromAddressBook() && mSession.singleData.value(L::DestinationId).isEmpty())
        mSource.destinationId.clear();
}

PrintDate WaybillDocument::printDate() const
{
    PrintDate date = mOptions.printDate;
    if (mSource.isReprint() && mSource.printDate)
        date.date = *mSource.printDate;
    return date;
}

void WaybillDocument::composeNow()
{
    const Changing changing(*this);
    CompositionOptions options = mOptions;
    options.addressBook = mSource.fromAddressBook();
    // A label printed again keeps its own items and amount, which the user
    // may have corrected in the history.
    if (mSource.isReprint())
        options.fixedItems = false;
    options.printDate = printDate();
    mComposer.currentData(mSource.destinationId, options);
}

void WaybillDocument::setSender(const QString &senderId)
{
    const Changing changing(*this);
    mOptions.selectedSenderId = senderId;
    mComposer.setSenderData(senderId);
}

void WaybillDocument::applyFixedItems(bool fixed, const FixedTexts &fixedTexts)
{
    mOptions.fixedItems = fixed;
    mOptions.fixedTexts = fixedTexts;
    if (mSource.isReprint())
        return;
    const Changing changing(*this);
    mComposer.applyFixedItems(fixed, fixedTexts);
}

void WaybillDocument::setPrintDate(const PrintDate &printDate)
{
    const Changing changing(*this);
    mOptions.printDate = printDate;
    // A date chosen now is the reprint's date from here on.
    if (mSource.isReprint() && mSource.printDate)
        mSource.printDate = printDate.date;
    mComposer.setPrintDate(printDate);
}

QString WaybillDocument::refusal() const
{
    return WaybillCheck::refusal(mSession.editionCode(), mSession.singleData,
                                 mComposer.missingSenderId());
}
