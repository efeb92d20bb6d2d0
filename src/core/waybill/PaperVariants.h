#pragma once

#include "waybill/DataEditFields.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Session;
class StyleDocument;
class StyleItemServices;

// The pre-printed variants of the edition-40 carrier's form (prepaid or cash
// on delivery, first or second design), each a style file of its own, and
// the prompt for the amount a cash-on-delivery form collects. Used by the
// main window's paper choice and by the cash-on-delivery order-mail paste.
class PaperVariants
{
public:
    // The slot that prints the amount asked for by inputCodAmount on the
    // variants; a form of another carrier prints it in its amount slot.
    static constexpr int CodAmountSlot = 35;
    static constexpr int WaybillAmountSlot = 41;

    // fields gives the data edit dialog's current texts; redraw redraws the preview.
    PaperVariants(Session &session, StyleDocument &style, StyleItemServices &items,
                  std::function<DataEditFields()> fields, std::function<void()> redraw);

    // "元払1", "代引1", "元払2", "代引2": the variants 0 to 3.
    static const QStringList &names();
    // The edition prints the variants (its first form is the first variant's).
    bool offered() const;
    // Called with the variant each time selectPaper opens one, for the
    // window's paper choice to show it.
    void setSelectionShown(std::function<void(int variant)> shown) { mShown = std::move(shown); }
    // The style file of a variant; empty outside 0 to 3.
    static QString styleFile(int variant);
    // The form collects an amount on delivery: edition 30's own, and the
    // variants "代引1" and "代引2".
    static bool collectsCash(int edition, const QString &styleFile);

    // Saves the loaded style to its file, makes the variant's file the current
    // style name (a variant outside 0 to 3 keeps the name), opens it and puts
    // the data edit dialog's texts and the current waybill's sender into the
    // slots that print them. A file that cannot be opened leaves an empty
    // style, as a failed open does.
    void selectPaper(int variant);
    // Asks for the cash-on-delivery amount and selects the item that prints it,
    // slot 35 (slot 41 where the edition has no variants), creating it when the
    // style has none; the caller makes the amount the waybill's. Nothing when
    // the question was cancelled.
    // A style item with a bad number raises ConversionError.
    std::optional<QString> inputCodAmount();

private:
    void copyFields();

    Session &mSession;
    StyleDocument &mStyle;
    StyleItemServices &mItems;
    std::function<DataEditFields()> mFields;
    std::function<void()> mRedraw;
    std::function<void(int)> mShown;
};
