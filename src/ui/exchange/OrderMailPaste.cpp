#include "exchange/OrderMailPaste.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "exchange/OrderMailReader.h"
#include "waybill/DataEditDialog.h"
#include "waybill/DataEditFields.h"
#include "waybill/PaperVariants.h"
#include "waybill/SingleDataLine.h"
#include "waybill/SingleDataFile.h"

#include <algorithm>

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
    // The dialog reads the file when it opens, so a waybill that was not saved
    // would show the old one.
    if (!saved(mSession.singleData))
        return false;
    mHooks.compose();
    mHooks.editWaybill();
    return true;
}

void OrderMailPaste::cashOnDelivery()
{
    if (mPapers.offered())
        mPapers.selectPaper(1);
    // Without a new waybill the amount would land on the previous one.
    if (!orderMailRead())
        return;
    if (const std::optional<QString> amount = mPapers.inputCodAmount())
        collect(*amount);
}

// The amount to collect is the waybill's own, as if typed in the data edit
// dialog: a print and the history carry it, and a new composition keeps it.
void OrderMailPaste::collect(const QString &amount)
{
    const int edition = mSession.editionCode();
    QStringList lines =
        SingleDataFile::read(mSession.folders().singleDataFile()).value_or(QStringList());
    lines.resize(std::max<qsizetype>(lines.size(), SingleDataLine::LineCount));
    lines[DataEditFields::amountLine(edition)] = amount;
    if (!saved(lines))
        return;
    DataEditFields fields = mDialog.fields();
    fields.kingaku = amount;
    mDialog.setFields(fields);
    mHooks.compose();
}

bool OrderMailPaste::saved(const QStringList &lines)
{
    const QString file = mSession.folders().singleDataFile();
    if (SingleDataFile::write(file, lines))
        return true;
    mDialogs.messageBox(QStringLiteral("確認"),
                        QStringLiteral("送り状データを保存できませんでした。\r\n") + file);
    return false;
}
