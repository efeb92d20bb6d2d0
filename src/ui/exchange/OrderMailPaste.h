#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DataEditDialog;
class Dialogs;
class PaperVariants;
class Session;

// "クリップボード(楽天形式)から貼り付け" and its cash-on-delivery form: the
// destination of a marketplace order mail on the clipboard becomes a new
// waybill (every field the mail does not fill is empty) in the data edit
// dialog and the waybill file, the waybill is composed, and the dialog opens
// for the user to check and complete it. The address book is not touched.
class OrderMailPaste
{
public:
    struct Hooks
    {
        // "入れない" chosen under "郵便番号からの変換時".
        std::function<bool()> leavePrefectureOut;
        // Composes the waybill from the waybill file.
        std::function<void()> compose;
        // Opens the data edit dialog and redraws the preview when it closes.
        std::function<void()> editWaybill;
    };

    OrderMailPaste(Session &session, DataEditDialog &dialog, PaperVariants &papers, Hooks hooks);

    // False, after telling the user, when the clipboard holds no usable order
    // mail; nothing has changed then.
    bool orderMailRead();
    // The cash-on-delivery paper "代引1" (where the edition has a choice of
    // papers; edition 30's one form collects cash), the order mail, then the
    // amount to collect, which becomes the waybill's amount. No amount is
    // asked for when the clipboard held no order mail.
    void cashOnDelivery();

private:
    void collect(const QString &amount);
    // Writes the waybill file; false, after telling the user, when it cannot.
    bool saved(const QStringList &lines);

    Session &mSession;
    Dialogs &mDialogs;
    DataEditDialog &mDialog;
    PaperVariants &mPapers;
    Hooks mHooks;
};
