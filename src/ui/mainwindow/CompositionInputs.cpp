/*
 * Copies the print-settings page and tool strip controls into plain composition values; options()
 * adds the caller's address-book flag and sender id to them.
 */
#include "mainwindow/CompositionInputs.h"

#include "mainwindow/PrintSettingsPage.h"
#include "mainwindow/ToolStrip.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace CompositionInputs {

FixedTexts fixedTexts(const PrintSettingsPage &page)
{
    FixedTexts texts;
    // fixitem numbers start at 1, so slot 0 holds item 1; the array's size sets how many fields
    // are read.
    for (int i = 0; i < int(texts.itemNames.size()); ++i)
        texts.itemNames[i] = page.fixitem(i + 1)->text();
    texts.amount = page.fixkingaku()->text();
    return texts;
}

PrintDate printDate(const ToolStrip &strip)
{
    // The date is taken even when the no-date box is ticked; both values go out together.
    return {strip.printDate()->date(), strip.noDateBox()->isChecked()};
}

CompositionOptions options(const PrintSettingsPage &page, const ToolStrip &strip, bool addressBook,
                           const QString &senderId)
{
    CompositionOptions options;
    options.addressBook = addressBook;
    options.selectedSenderId = senderId;
    options.fixedItems = page.itemFixBox()->isChecked();
    options.fixedTexts = fixedTexts(page);
    options.yenMark = page.yenMarkBox()->isChecked();
    options.printDate = printDate(strip);
    return options;
}

} // namespace CompositionInputs
