/*
 * Switches the edition-40 form between its four style files and fills the newly opened style's
 * slots from the data edit dialog and the current waybill's sender. The variant number indexes
 * both names and styleFile, so the two lists must keep the same order. collectsCash recognises the
 * cash-on-delivery variants by their indexes 1 and 3.
 */
#include "waybill/PaperVariants.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "style/StyleDocument.h"
#include "style/StyleItemServices.h"
#include "text/FieldList.h"
#include "waybill/SingleDataLine.h"

#include <QGuiApplication>

const QStringList &PaperVariants::names()
{
    static const QStringList variants{QStringLiteral("元払1"), QStringLiteral("代引1"),
                                      QStringLiteral("元払2"), QStringLiteral("代引2")};
    return variants;
}

QString PaperVariants::styleFile(int variant)
{
    static const QStringList files{QStringLiteral("draymo.sle"), QStringLiteral("d_draymo.sle"),
                                   QStringLiteral("draymo2.sle"), QStringLiteral("d_draymo2.sle")};
    return files.value(variant);
}

bool PaperVariants::collectsCash(int edition, const QString &styleFile)
{
    return edition == 30 || styleFile == PaperVariants::styleFile(1) ||
           styleFile == PaperVariants::styleFile(3);
}

PaperVariants::PaperVariants(Session &session, StyleDocument &style, StyleItemServices &items,
                             std::function<DataEditFields()> fields, std::function<void()> redraw)
    : mSession(session)
    , mStyle(style)
    , mItems(items)
    , mFields(std::move(fields))
    , mRedraw(std::move(redraw))
{}

bool PaperVariants::offered() const
{
    // Compares with variant 0's file, so only an edition whose default style is that file offers
    // the variants.
    return mSession.edition().defaultStyle == styleFile(0);
}

void PaperVariants::selectPaper(int variant)
{
    // Items moved on the previous paper reach its own file first.
    mStyle.save();
    // Clearing the style before the open means a failed open leaves an empty style, not the
    // previous paper.
    mStyle.newStyle();
    const QString file = styleFile(variant);
    if (!file.isEmpty()) {
        mSession.styleName = file;
        if (mShown)
            mShown(variant);
    }
    // The path uses the session's style name; a variant outside 0 to 3 leaves that name as it was,
    // so the current file is reopened.
    if (mStyle.open(mSession.folders().styleFolder() + u'/' + mSession.styleName))
        copyFields();
    // Redraws whether or not the open succeeded.
    mRedraw();
}

// The fields go into the slots in which the composition prints the same data,
// with the sender of the current waybill, so the new paper shows the waybill of
// the dialog until the next composition.
void PaperVariants::copyFields()
{
    const DataEditFields f = mFields();
    const auto put = [this](int slot, const QString &text) { mItems.chrchange(slot, text); };
    // A line past the end of the current waybill reads as empty.
    const auto line = [this](int n) { return mSession.singleData.value(n); };
    put(1, f.yubin1);
    put(2, f.yubin2);
    put(3, f.address1);
    put(4, f.address2);
    put(5, f.address3);
    put(6, f.namae);
    for (int part = 0; part < 3; ++part)
        put(8 + part, f.tel[part]);
    put(21, f.year);
    put(22, f.month);
    put(23, f.day);
    for (int i = 0; i < 4; ++i)
        put(31 + i, f.goods[i]);
    // The cash-on-delivery papers print the amount in either of their two amount slots.
    put(CodAmountSlot, f.kingaku);
    // Slot 41, the one named WaybillAmountSlot, also gets the amount.
    put(41, f.kingaku);
    put(70, f.num);
    put(71, f.value);

    namespace L = SingleDataLine;
    put(11, line(L::SenderZip).left(3));
    put(12, line(L::SenderZip).mid(3, 4));
    put(13, line(L::SenderAddress1));
    put(14, line(L::SenderAddress2));
    put(16, line(L::SenderName));
    for (int part = 0; part < 3; ++part)
        put(18 + part, dashField(line(L::SenderTel), part + 1));
}

std::optional<QString> PaperVariants::inputCodAmount()
{
    const std::optional<QString> amount = mSession.dialogs().inputText(
        QGuiApplication::applicationDisplayName(), QStringLiteral("引換金入力"), QString());
    if (!amount)
        return std::nullopt;
    // The selected slot follows offered, so an edition without variants gets its ordinary amount
    // slot.
    const int slot = offered() ? CodAmountSlot : WaybillAmountSlot;
    mItems.dataselect(slot);
    return amount;
}
