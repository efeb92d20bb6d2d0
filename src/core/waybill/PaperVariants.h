#pragma once

#include "waybill/DataEditFields.h"

#include <QString>
#include <QStringList>

#include <functional>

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
    // The slot that prints the amount asked for by inputCodAmount.
    static constexpr int CodAmountSlot = 35;

    // fields gives the data edit dialog's current texts; redraw redraws the preview.
    PaperVariants(Session &session, StyleDocument &style, StyleItemServices &items,
                  std::function<DataEditFields()> fields, std::function<void()> redraw);

    // "元払1", "代引1", "元払2", "代引2": the variants 0 to 3.
    static const QStringList &names();
    // The style file of a variant; empty outside 0 to 3.
    static QString styleFile(int variant);

    // Saves the loaded style to its file, makes the variant's file the current
    // style name (a variant outside 0 to 3 keeps the name), opens it and puts
    // the data edit dialog's texts and the current waybill's sender into the
    // slots that print them. A file that cannot be opened leaves an empty
    // style, as a failed open does.
    void selectPaper(int variant);
    // Asks for the cash-on-delivery amount and prints it in slot 35, creating
    // the item when the style has none. False when the question was cancelled.
    // A style item with a bad number raises ConversionError.
    bool inputCodAmount();

private:
    void copyFields();

    Session &mSession;
    StyleDocument &mStyle;
    StyleItemServices &mItems;
    std::function<DataEditFields()> mFields;
    std::function<void()> mRedraw;
};
