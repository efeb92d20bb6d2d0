/*
 * Intercepts the first postal-code field. Each user edit splits a whole seven-digit code across
 * both fields and moves the focus on. Tab or Enter, while the normalized text is longer than three
 * characters, joins both fields or shows the notice, and the key is consumed either way.
 */
#include "zipcode/WholeZipCodeEntry.h"

#include "store/ZipCodeText.h"
#include "zipcode/ZipCodeInput.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int FirstPartLength = 3;

} // namespace

WholeZipCodeEntry::WholeZipCodeEntry(QLineEdit *first, QLineEdit *second, Dialogs &dialogs)
    : QObject(first)
    , mFirst(first)
    , mSecond(second)
    , mDialogs(dialogs)
{
    mFirst->installEventFilter(this);
    // textEdited, unlike textChanged, is not emitted by setText, so the split's own writes into
    // the field do not re-enter firstEdited.
    connect(mFirst, &QLineEdit::textEdited, this, &WholeZipCodeEntry::firstEdited);
}

void WholeZipCodeEntry::firstEdited()
{
    if (ZipCodeInput::takeWhole(mFirst, mSecond))
        mSecond->setFocus(Qt::OtherFocusReason);
}

bool WholeZipCodeEntry::eventFilter(QObject *watched, QEvent *event)
{
    // "〒100" or "100-" is still only the first part.
    if (watched != mFirst || event->type() != QEvent::KeyPress ||
        ZipCodeText::normalized(mFirst->text()).size() <= FirstPartLength)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // The two fields may still make a code together ("1000" and "005").
    if (!ZipCodeInput::takeOrTell(mDialogs, mFirst, mSecond))
        return true; // the caret stays for the correction
    mSecond->setFocus(Qt::TabFocusReason);
    return true;
}
