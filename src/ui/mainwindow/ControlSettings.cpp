/*
 * Copies the kept options between UserSettings and the print-settings page and tool strip. read
 * takes each value from its control, and apply sets the same controls from the same fields. The
 * paper choice is not among them and is left to the caller.
 */
#include "mainwindow/ControlSettings.h"

#include "mainwindow/PrintSettingsPage.h"
#include "mainwindow/ToolStrip.h"
#include "widgets/NumberEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace ControlSettings {

UserSettings read(const PrintSettingsPage &page, const ToolStrip &strip)
{
    UserSettings settings;
    settings.zipChange = page.zipOption();
    // Controls are numbered from 1, so items[0] maps to fixitem(1); the list's size decides how
    // many fields are read.
    for (int i = 0; i < settings.items.size(); ++i)
        settings.items[i] = page.fixitem(i + 1)->text();
    settings.fixKingaku = page.fixkingaku()->text();
    settings.copies = strip.copies()->asInteger();
    settings.previewLocate = strip.previewOpt1()->isChecked();
    // datePrint holds the no-date box's checked state, and rirekiWrite below holds the no-history
    // box's, just as they are ticked.
    settings.datePrint = strip.noDateBox()->isChecked();
    settings.itemFix = page.itemFixBox()->isChecked();
    settings.yenMark = page.yenMarkBox()->isChecked();
    settings.rirekiWrite = page.noHistoryBox()->isChecked();
    return settings;
}

void apply(const UserSettings &settings, PrintSettingsPage &page, ToolStrip &strip)
{
    page.setZipOption(settings.zipChange);
    for (int i = 0; i < settings.items.size(); ++i)
        page.fixitem(i + 1)->setText(settings.items[i]);
    page.fixkingaku()->setText(settings.fixKingaku);
    strip.copies()->setValue(settings.copies);
    strip.previewOpt1()->setChecked(settings.previewLocate);
    strip.noDateBox()->setChecked(settings.datePrint);
    page.itemFixBox()->setChecked(settings.itemFix);
    page.yenMarkBox()->setChecked(settings.yenMark);
    page.noHistoryBox()->setChecked(settings.rirekiWrite);
}

} // namespace ControlSettings
