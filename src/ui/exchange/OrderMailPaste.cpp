#include "exchange/OrderMailPaste.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "exchange/OrderMailReader.h"
#include "waybill/DataEditDialog.h"
#include "waybill/PaperVariants.h"
#include "waybill/SingleDataLine.h"
#include "waybill/SingleDataFile.h"

OrderMailPaste::OrderMailPaste(Session &session, DataEditDialog &dialog, PaperVariants &papers,
                               Hooks hooks)
    : mSession(session)
    , mDialogs(session.dialogs())
    , mDialog(dialog)
    , mPapers(papers)
    , mHooks(std::move(hooks))
{}

bool OrderMailPaste::orderMailRead()
{
    // A paste starts from an empty waybill: nothing of the previous one (its
    // amount, date, address lines or items) stays on the new destination's label.
    DataEditFields fields;
    OrderMailReader::Options options;
    options.leavePrefectureOut = mHooks.leavePrefectureOut();
    OrderMail mail;
    switch (OrderMailReader::read(mDialogs.clipboardText(), options, mail)) {
    case OrderMailReader::Outcome::NotOrderMail:
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("楽天の売上メール形式ではありません"));
        return false;
    case OrderMailReader::Outcome::CutShort:
        mDialogs.messageBox(
            QStringLiteral("確認"),
            QStringLiteral("楽天の売上メールの送付先または商品の行が途中で切れています。"));
        return false;
    case OrderMailReader::Outcome::Read:
        break;
    }

    mail.fillFields(fields);
    mDialog.setFields(fields);
    mSession.singleData = QStringList(SingleDataLine::LineCount);
    mDialog.setBack();
    const QString file = mSession.folders().singleDataFile();
    // The dialog reads the file when it opens, so a waybill that was not saved
    // would show the old one.
    if (!SingleDataFile::write(file, mSession.singleData)) {
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("送り状データを保存できませんでした。\r\n") + file);
        return false;
    }
    mHooks.compose();
    mHooks.editWaybill();
    return true;
}

void OrderMailPaste::cashOnDelivery()
{
    if (mPapers.offered())
        mPapers.selectPaper(1);
    orderMailRead();
    mPapers.inputCodAmount();
}
