/*
 * Wires a QLineEdit to NumberFormat, NumberLimits and NumberInputFilter so that mValue and the
 * text stay in step. Text the user types passes the validator and then reaches onTextChanged,
 * which reads it with typedValue and clamps it into mValue. Text the widget writes itself goes
 * through showText, whose mRewriting guard keeps onTextChanged from reading it back. Keys, pastes
 * and sign presses are screened by a NumberInputFilter built afresh from the current format each
 * time. Format and limit setters call reformat, which runs setValue on the current value, and
 * leaving the field between controls does the same with the value of the text.
 */
#include "widgets/NumberEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

namespace {

bool isBlankOrSign(const QString &text)
{
    return text.isEmpty() || text == u"-" || text == u"+";
}

// Focus that moves to a popup or to another window comes back to the same
// place; only focus moving between controls enters or leaves the field.
bool movesBetweenControls(Qt::FocusReason reason)
{
    // focusInEvent and focusOutEvent use this so that opening a menu or switching windows neither
    // reformats the text nor resets mTyped.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

NumberEdit::NumberEdit(QWidget *parent)
    : QLineEdit(parent)
    , mFormat(NumberFormat::forLocale(QLocale()))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(&mValidator);
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::onTextChanged);
    // textEdited fires for user edits and not for setText, so mTyped marks typing alone;
    // focusOutEvent turns it into the modified flag.
    connect(this, &QLineEdit::textEdited, this, [this] { mTyped = true; });
    // Goes through the full format path, so the first text already follows the format: "0" with
    // the defaults.
    setValue(0);
}

void NumberEdit::setValue(double value)
{
    // A leading "+" the user typed is kept. Reading the formatted text back makes mValue equal to
    // what is shown, and an empty text (zero hidden) reads as 0.
    const QString text = mFormat.format(mLimits.clamped(value), this->text().startsWith(u'+'));
    mValue = mFormat.read(text).value_or(0);
    showText(text);
}

void NumberEdit::setComma(bool on)
{
    mFormat.comma = on;
    reformat();
}

void NumberEdit::setFigure(int figure)
{
    mFormat.figure = figure;
    reformat();
}

void NumberEdit::setFixed(bool on)
{
    mFormat.fixed = on;
    reformat();
}

void NumberEdit::setLimit(bool on)
{
    mLimits.limit = on;
    reformat();
}

void NumberEdit::setLimitOptions(LimitOptions options)
{
    mLimits.options = options;
    reformat();
}

void NumberEdit::setMaximum(double maximum)
{
    mLimits.setMaximum(maximum);
    // Only a value the new bound excludes is rewritten, so a bound that does not exclude it leaves
    // the text as typed.
    if (mLimits.clamped(mValue) != mValue)
        reformat();
}

void NumberEdit::setMinimum(double minimum)
{
    mLimits.setMinimum(minimum);
    if (mLimits.clamped(mValue) != mValue)
        reformat();
}

void NumberEdit::setNumberType(NumberType type)
{
    mFormat.type = type;
    // Switching to decimal shows the plain digits of the value, with no grouping or padding.
    // mRewriting keeps mValue unchanged.
    if (type == NumberType::ntDecimal)
        showText(mFormat.plainText(mValue));
    else
        reformat();
}

qint64 NumberEdit::asInt64() const
{
    return mFormat.toInt64(mValue);
}

int NumberEdit::asInteger() const
{
    // asInt64 saturates to 64 bits and this narrows further, so 3e9 gives 2147483647.
    return int(std::clamp<qint64>(asInt64(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

QString NumberEdit::asText() const
{
    return mFormat.type == NumberType::ntDecimal ? mFormat.plainText(mValue) : formattedText();
}

QString NumberEdit::formattedText() const
{
    // Recomputed from mValue, so it can differ from the text while the user is typing, for example
    // before focus-out clamps and groups it.
    return mFormat.format(mValue, text().startsWith(u'+'));
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    // A read-only field keeps every key of the base edit, copying and navigation included, and
    // neither steps nor filters.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Without allowKeys, Up and Down fall through to the base edit, because their event text is
    // empty.
    if (mAllowKeys && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? ArrowDirection::adUp : ArrowDirection::adDown);
        event->accept();
        return;
    }
    // The paste shortcut goes through the filter, like the context menu and the middle click.
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Must run before the base edit handles Backspace or Delete below, so that the moved cursor
    // decides what they remove.
    skipGroupSeparator(event->key());
    // Editing and navigation keys, and everything with Ctrl, work as in any edit.
    const QString typed = event->text();
    if (event->modifiers().testFlag(Qt::ControlModifier) || typed.isEmpty() ||
        typed.front().unicode() < 0x20 || typed.front().unicode() == 0x7f) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted even when dropped, so a refused character does not propagate to the parent widget.
    event->accept();
    // Text of more than one unit, such as a surrogate pair, is swallowed.
    if (typed.size() != 1)
        return;
    const NumberInputFilter filter(mFormat, mMaxIntLength);
    const NumberInputFilter::Field current = field();
    switch (filter.keyAction(typed.front(), current)) {
    case NumberInputFilter::KeyAction::Drop:
        break;
    case NumberInputFilter::KeyAction::Sign:
        // A sign never goes in at the cursor: withSign rewrites the whole field and applyField
        // puts it back.
        applyField(filter.withSign(typed.front(), current));
        break;
    case NumberInputFilter::KeyAction::Insert:
        QLineEdit::keyPressEvent(event);
        break;
    }
}

void NumberEdit::skipGroupSeparator(int key)
{
    // Deleting a separator alone would only bring it back with the regrouping,
    // so Backspace and Delete take the digit beyond it.
    if (!mFormat.comma || mFormat.type != NumberType::ntDecimal || hasSelectedText())
        return;
    // With "1,234" and the cursor at 2, Backspace moves the cursor to 1 and then removes "1"
    // rather than ",".
    const int at = cursorPosition();
    const QString current = text();
    if (key == Qt::Key_Backspace && at > 0 && current[at - 1] == mFormat.groupSeparator)
        setCursorPosition(at - 1);
    else if (key == Qt::Key_Delete && at < current.size() && current[at] == mFormat.groupSeparator)
        setCursorPosition(at + 1);
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Returning from a popup or another window keeps mTyped and the selection as they were.
    if (!movesBetweenControls(event->reason()))
        return;
    mTyped = false;
    // A click puts the cursor where it clicked.
    if (event->reason() == Qt::MouseFocusReason)
        return;
    if (mAutoSelect)
        selectAll();
    else
        end(false);
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    if (movesBetweenControls(event->reason())) {
        // A text that does not read keeps the last accepted value. setValue then clamps and
        // formats it, so "150" over a maximum of 100 shows "100".
        setValue(mFormat.read(text()).value_or(mValue));
        // setValue may clear the modified flag through setText; this sets the flag back to whether
        // the user changed the text since entering.
        setModified(mTyped);
    }
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The standard menu names its actions only by their (translated) captions.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        // Captions carry their shortcut after a tab, so only the part before the tab is compared.
        if (action->text().section(u'\t', 0, 0) == pasteCaption) {
            // Drops the connections from the action to this edit, so triggering it runs only the
            // filtered paste.
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    // Each right click builds a new menu; deleting it on close frees it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The X11 primary selection pastes with the middle button.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberEdit::onTextChanged(const QString &text)
{
    // Text set by showText is already in the format of the value, so reading it back is skipped.
    if (mRewriting)
        return;
    const auto typed = mFormat.typedValue(text);
    if (!typed) {
        // Only a program's setText gets here: edits that leave no number are refused
        // by the validator.
        showText(formattedText());
        return;
    }
    // The text itself is not clamped while typing: with a maximum of 100, typing "150" stores 100
    // but leaves "150" shown until focusOutEvent formats it.
    mValue = mLimits.clamped(*typed);
    // An empty field or a lone sign still stores 0 but raises no change.
    if (!isBlankOrSign(text))
        emit change();
}

void NumberEdit::showText(const QString &text)
{
    // An unchanged text emits no change, so a reformat that alters nothing is silent.
    if (text == this->text())
        return;
    {
        // The rollback restores the previous flag, so a nested call does not end the guard early.
        const QScopedValueRollback guard(mRewriting, true);
        setText(text);
    }
    if (!isBlankOrSign(text))
        emit change();
}

void NumberEdit::step(ArrowDirection direction)
{
    const double delta = direction == ArrowDirection::adUp ? mIncrement : -mIncrement;
    double next = mLimits.stepped(mValue, delta, mWrap);
    // Emitted before setValue, which still clamps whatever a receiver writes into next.
    emit arrowKeyChange(direction, next);
    // Counts as the user's change, so leaving the field after stepping marks it modified.
    mTyped = true;
    setValue(next);
}

void NumberEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clipboard = QGuiApplication::clipboard()->text(mode);
    if (clipboard.isEmpty())
        return;
    // Nothing is pasted when the filter refuses the position; otherwise insert replaces the
    // selection with only the kept characters.
    if (const auto kept = NumberInputFilter(mFormat, mMaxIntLength).pasted(clipboard, field()))
        insert(*kept);
}

NumberInputFilter::Field NumberEdit::field() const
{
    if (!hasSelectedText())
        return {text(), cursorPosition(), 0};
    return {text(), selectionStart(), selectionLength()};
}

void NumberEdit::applyField(const NumberInputFilter::Field &field)
{
    // setText does not emit textEdited, so mTyped is set here.
    mTyped = true;
    // Not under mRewriting, so onTextChanged reads the new sign into mValue. setText moves the
    // cursor to the end, which is why the cursor or selection is restored below.
    setText(field.text);
    if (field.selectionLength > 0)
        setSelection(field.selectionStart, field.selectionLength);
    else
        setCursorPosition(field.selectionStart);
}
