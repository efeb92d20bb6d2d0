/*
 * Turns the style editor page's data buttons, panel signals and keys into edits of the item held
 * by StyleItemServices. A data button selects, or after a question adds, the item of its slot.
 * Moves, typed values and the font dialog then change mItems.held(), and writeBack pushes the
 * change into the style, shows the stored values and redraws the preview. An event filter on the
 * page's buttons and on the three value fields turns arrow keys into moves and Enter into typed
 * values, and warns when typing starts with no item selected.
 */
#include "styleeditor/StyleEditor.h"

#include "app/Dialogs.h"
#include "platform/ErrorBoundary.h"
#include "style/HeldItem.h"
#include "style/ItemFont.h"
#include "style/StyleItemServices.h"
#include "styleeditor/StyleEditorPage.h"
#include "widgets/NumberEdit.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <optional>

namespace {

using Arrow = StyleItemPanel::Arrow;

// Any other key gives nothing, so the filter lets it pass.
std::optional<Arrow> arrowOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

// A key that puts something into a field; moving on with Tab or pressing a
// modifier alone types nothing.
bool typesIntoField(const QKeyEvent &event)
{
    // Shift pressed alone carries no text; Tab and Backtab do carry text but only move the focus.
    return !event.text().isEmpty() && event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab;
}

} // namespace

// Filters go on the buttons that exist now; a button added to the page later is not filtered.
StyleEditor::StyleEditor(StyleEditorPage &page, StyleItemServices &items, Dialogs &dialogs,
                         std::function<void()> redraw, QObject *parent)
    : QObject(parent)
    , mPanel(*page.panel())
    , mItems(items)
    , mDialogs(dialogs)
    , mRedraw(std::move(redraw))
{
    connect(&page, &StyleEditorPage::dataButtonPressed, this, &StyleEditor::dataButtonPressed);
    connect(&mPanel, &StyleItemPanel::arrowPressed, this, &StyleEditor::move);
    connect(&mPanel, &StyleItemPanel::fontDialogRequested, this, &StyleEditor::chooseFont);
    connect(&mPanel, &StyleItemPanel::removeRequested, this, &StyleEditor::removeItem);
    // Arrow keys on any button of the page move the item instead of the focus.
    for (QAbstractButton *button : page.findChildren<QAbstractButton *>())
        button->installEventFilter(this);
    for (QWidget *field : {mPanel.cx(), mPanel.cy(), mPanel.cm()})
        field->installEventFilter(this);
}

// Shift wins over Ctrl, so Shift+Ctrl still steps by a tenth, which is Scale/10 in raw units.
Fixed4 StyleEditor::stepFor(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier)
        return Fixed4::fromRaw(Fixed4::Scale / 10);
    if (modifiers & Qt::ControlModifier)
        return Fixed4::fromInt(10);
    return Fixed4::fromInt(1);
}

void StyleEditor::dataButtonPressed(int slot, const QString &caption)
{
    // The page gives every button slot 0 when it creates it, so a button does nothing here until
    // setSlot assigns it a slot.
    if (slot <= 0)
        return;
    // A new item would print this datum wherever the last selected one is,
    // over what is printed there.
    const bool adding = !mItems.hasItem(slot);
    if (adding && !mDialogs.confirmYesNo(QStringLiteral("確認"),
                                         QStringLiteral("この用紙には「%1」の項目がありません。\r\n"
                                                        "新しく項目を作成しますか？")
                                             .arg(caption)))
        return;
    mPanel.setCaption(caption);
    // The panel is refreshed only when reportErrors reports success; the preview is redrawn either
    // way.
    const bool selected = reportErrors(mDialogs, [&] {
        mItems.dataselect(slot);
        if (adding) {
            emit itemAdded();
            // Held again as the composition filled it.
            mItems.dataselect(slot);
        }
    });
    if (selected)
        mPanel.showItem(mItems.held());
    mRedraw();
}

void StyleEditor::removeItem()
{
    if (!selectionOrMessage())
        return;
    if (!mDialogs.confirmOkCancel(QStringLiteral("確認"),
                                  QStringLiteral("「%1」の項目を用紙から削除してもよろしいですか？")
                                      .arg(mPanel.caption())))
        return;
    mItems.removeSelected();
    mPanel.setCaption(QString());
    mPanel.showItem(HeldItem{});
    mRedraw();
}

void StyleEditor::move(Arrow arrow, Qt::KeyboardModifiers modifiers)
{
    if (!selectionOrMessage())
        return;
    const Fixed4 step = stepFor(modifiers);
    HeldItem &held = mItems.held();
    switch (arrow) {
    case Arrow::Left:
        // Steps are Fixed4 arithmetic with no bound, so an item can be moved to any position.
        held.x = held.x - step;
        break;
    case Arrow::Right:
        held.x = held.x + step;
        break;
    case Arrow::Up:
        held.y = held.y - step;
        break;
    case Arrow::Down:
        held.y = held.y + step;
        break;
    }
    writeBack();
}

void StyleEditor::typedValuesEntered()
{
    HeldItem &held = mItems.held();
    const bool read = reportErrors(mDialogs, [&] {
        // All three fields are parsed before anything is assigned, so one bad field leaves the
        // held item unchanged.
        const Fixed4 x = Fixed4::parse(mPanel.cx()->asText());
        const Fixed4 y = Fixed4::parse(mPanel.cy()->asText());
        const Fixed4 pitch = Fixed4::parse(mPanel.cm()->asText());
        held.x = x;
        held.y = y;
        held.pitch = pitch;
    });
    if (read)
        writeBack();
}

void StyleEditor::chooseFont()
{
    if (!selectionOrMessage())
        return;
    const std::optional<FontChoice> choice = mDialogs.chooseFont(ItemFont::choiceOf(mItems.held()));
    if (!choice)
        return;
    ItemFont::apply(*choice, mItems.held());
    writeBack();
}

void StyleEditor::styleReplaced()
{
    mPanel.setCaption(QString());
}

bool StyleEditor::selectionOrMessage()
{
    if (mItems.hasSelection())
        return true;
    mDialogs.messageBox(QStringLiteral("確認"),
                        QStringLiteral("下から設定したいデータのボタンを押してください。"));
    return false;
}

void StyleEditor::writeBack()
{
    mItems.chchange();
    // The panel shows what the line now holds, so the next step starts there.
    HeldItem &held = mItems.held();
    // Truncates after chchange so the panel shows what the style line holds: an x of 12.34 becomes
    // 12.3.
    held.x = held.x.truncatedToTenth();
    held.y = held.y.truncatedToTenth();
    mPanel.showItem(held);
    mRedraw();
}

bool StyleEditor::isValueField(QObject *object) const
{
    return object == mPanel.cx() || object == mPanel.cy() || object == mPanel.cm();
}

bool StyleEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (isValueField(watched)) {
        // The key still reaches the field after the message.
        if (!mItems.hasSelection()) {
            if (typesIntoField(key))
                selectionOrMessage();
        } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            typedValuesEntered();
        }
        return false;
    }
    // Arrow keys on a button are consumed, so they move the item instead of the focus.
    if (qobject_cast<QAbstractButton *>(watched)) {
        if (const std::optional<Arrow> arrow = arrowOfKey(key.key())) {
            move(*arrow, key.modifiers());
            return true;
        }
    }
    return false;
}
