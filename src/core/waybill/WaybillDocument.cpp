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

void WaybillDocument::composeNow()
{
    const Changing changing(*this);
    CompositionOptions options = mOptions;
    options.addressBook = mSource.fromAddressBook();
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
    const Changing changing(*this);
    mOptions.fixedItems = fixed;
    mOptions.fixedTexts = fixedTexts;
    mComposer.applyFixedItems(fixed, fixedTexts);
}

void WaybillDocument::setPrintDate(const PrintDate &printDate)
{
    const Changing changing(*this);
    mOptions.printDate = printDate;
    mComposer.setPrintDate(printDate);
}

QString WaybillDocument::refusal() const
{
    return WaybillCheck::refusal(mSession.editionCode(), mSession.singleData,
                                 mComposer.missingSenderId());
}
