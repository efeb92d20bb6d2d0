/*
 * Drives a NumberEdit through key, focus, clipboard and context-menu events and checks its text,
 * value, cursor and selection after each step. Events go through QApplication::sendEvent, which
 * delivers them synchronously, so each expectation sees the result of the event just before it.
 * The fixture records the text of every change signal the widget emits, and tests compare that
 * list to see which keystrokes produced a change. The helper clear() empties the field the way a
 * user would and then forgets the recorded changes, so later checks see only what follows it.
 */
#include "widgets/NumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Sends a press and a matching release. The text argument is what the widget receives as typed
// input; arrow keys leave it empty.
void press(QWidget *widget, Qt::Key key, const QString &text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

// Types printable ASCII characters one key at a time.
void type(QWidget *widget, const QString &text)
{
    // The key code comes from the upper-case character because Qt's key codes for ASCII letters,
    // digits and punctuation equal those characters' codes. For example, 'a' is sent as Qt::Key_A
    // with the text "a".
    for (QChar c : text)
        press(widget, Qt::Key(c.toUpper().unicode()), QString(c));
}

// Focus changes are sent straight to the widget. The reason defaults to Tab because one test
// passes PopupFocusReason to show that a popup is treated differently.
void focus(QWidget *widget, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(widget, &event);
}

class NumberEditTest : public ::testing::Test
{
protected:
    NumberEditTest()
    {
        // The connection is made before any test step runs, so changes caused by setup calls are
        // recorded too. That is why tests clear mChanges before the part they check.
        QObject::connect(&mEdit, &NumberEdit::change, [this] { mChanges << mEdit.text(); });
    }

    // Empties the field as a user would, then forgets the changes seen so far.
    void clear()
    {
        mEdit.selectAll();
        press(&mEdit, Qt::Key_Backspace, QStringLiteral("\b"));
        // Without this, the change caused by the Backspace would appear in the next expectation.
        mChanges.clear();
    }

    NumberEdit mEdit;
    QStringList mChanges;
};

TEST_F(NumberEditTest, StartsAsARightAlignedZeroWithoutInputMethod)
{
    EXPECT_EQ(mEdit.text(), u"0");
    EXPECT_EQ(mEdit.value(), 0);
    EXPECT_TRUE(mEdit.alignment() & Qt::AlignRight);
    EXPECT_FALSE(mEdit.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(NumberEditTest, CommaGroupsWhileTyping)
{
    mEdit.setComma(true);
    clear();
    type(&mEdit, QStringLiteral("1234567"));
    // The field regroups after every keystroke, so the fourth digit already turns "1234" into
    // "1,234". Cursor 9 is the end of "1,234,567".
    EXPECT_EQ(mChanges, QStringList({"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"}));
    EXPECT_EQ(mEdit.value(), 1234567);
    EXPECT_EQ(mEdit.cursorPosition(), 9);

    // Typing in the middle keeps the cursor behind the typed digit.
    mEdit.setCursorPosition(1); // after "1"
    type(&mEdit, QStringLiteral("0"));
    // "1" + "0" + "234567" regroups to "10,234,567", and the cursor stays right after the typed 0.
    EXPECT_EQ(mEdit.text(), u"10,234,567");
    EXPECT_EQ(mEdit.cursorPosition(), 2);
    // Backspace and Delete next to a separator take the digit beyond it.
    mEdit.setCursorPosition(3); // after "10,"
    // The cursor sits just after a separator. Backspace removes the 0 in front of it rather than
    // the comma, and regrouping gives "1,234,567" with the cursor after the "1".
    press(&mEdit, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(mEdit.text(), u"1,234,567");
    EXPECT_EQ(mEdit.cursorPosition(), 1);
    // Delete at position 1 faces the comma, so the 2 beyond it goes: "134567" regroups to
    // "134,567".
    press(&mEdit, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(mEdit.text(), u"134,567");
    EXPECT_EQ(mEdit.cursorPosition(), 1);
}

TEST_F(NumberEditTest, SignKeysToggleTheSignWhereverTheCursorIs)
{
    mEdit.setValue(12);
    mEdit.setCursorPosition(1);
    type(&mEdit, QStringLiteral("-"));
    EXPECT_EQ(mEdit.text(), u"-12");
    EXPECT_EQ(mEdit.value(), -12);
    // The cursor moves from 1 to 2 because the new sign shifts the digits right by one.
    EXPECT_EQ(mEdit.cursorPosition(), 2);
    type(&mEdit, QStringLiteral("-"));
    EXPECT_EQ(mEdit.text(), u"12");
    EXPECT_EQ(mEdit.value(), 12);
    // Signs replace one another instead of stacking: "+" on "12" gives "+12", and "-" on "+12"
    // gives "-12".
    type(&mEdit, QStringLiteral("+"));
    EXPECT_EQ(mEdit.text(), u"+12");
    type(&mEdit, QStringLiteral("-"));
    EXPECT_EQ(mEdit.text(), u"-12");

    // With everything selected the sign starts a new number.
    mEdit.selectAll();
    mChanges.clear();
    // Both keys replace the selection. Only the second keystroke emits a change.
    type(&mEdit, QStringLiteral("-5"));
    EXPECT_EQ(mEdit.text(), u"-5");
    EXPECT_EQ(mChanges, QStringList({"-5"})); // a lone sign fires no change
}

TEST_F(NumberEditTest, KeysThatMakeNoNumberAreDropped)
{
    clear();
    // The letters and the space are dropped, and so is the second point because the text already
    // has one. That leaves "1.25".
    type(&mEdit, QStringLiteral("1a.2.x5 "));
    EXPECT_EQ(mEdit.text(), u"1.25");
    EXPECT_EQ(mEdit.value(), 1.25);

    // With three integer digits the 4 is dropped. The point and the digits after it are not
    // counted against the limit.
    mEdit.setMaxIntLength(3);
    clear();
    type(&mEdit, QStringLiteral("1234.56"));
    EXPECT_EQ(mEdit.text(), u"123.56");

    // Ctrl shortcuts still work; a read-only field takes no sign.
    press(&mEdit, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(mEdit.selectedText(), u"123.56");
    mEdit.setReadOnly(true);
    type(&mEdit, QStringLiteral("-"));
    EXPECT_EQ(mEdit.text(), u"123.56");
}

TEST_F(NumberEditTest, SettingTheValueFormatsAndTakesTheShownValue)
{
    mEdit.setFigure(2);
    mEdit.setFixed(true);
    // Fixed mode pads to two decimals. With the round mode left at its default, 3.456 is cut to
    // 3.45, and value() then reports the shown 3.45 rather than 3.456.
    mEdit.setValue(3);
    EXPECT_EQ(mEdit.text(), u"3.00");
    mEdit.setValue(3.456);
    EXPECT_EQ(mEdit.text(), u"3.45");
    EXPECT_EQ(mEdit.value(), 3.45);
    // Lowering the figure reformats the current value, and value() follows the new text.
    mEdit.setFigure(1);
    EXPECT_EQ(mEdit.text(), u"3.4");
    EXPECT_EQ(mEdit.value(), 3.4);
    mEdit.setComma(true);
    // The sign, the grouping and the one-decimal cut all show in the text. asText gives the same
    // number without separators.
    mEdit.setValue(-1234.56);
    EXPECT_EQ(mEdit.text(), u"-1,234.5");
    EXPECT_EQ(mEdit.formattedText(), u"-1,234.5");
    EXPECT_EQ(mEdit.asText(), u"-1234.5");
}

TEST_F(NumberEditTest, ZeroCanShowAsAnEmptyField)
{
    // With zero hidden, the value 0 shows as an empty field.
    mEdit.setZeroVisible(false);
    mEdit.setValue(5);
    mChanges.clear();
    mEdit.setValue(0);
    EXPECT_EQ(mEdit.text(), u"");
    EXPECT_EQ(mEdit.value(), 0);
    EXPECT_TRUE(mChanges.isEmpty());

    mEdit.setValue(5);
    clear();
    // An emptied field still reads as the value 0.
    EXPECT_EQ(mEdit.value(), 0);
    EXPECT_TRUE(mChanges.isEmpty());
}

TEST_F(NumberEditTest, ArrowKeysStepAndWrapAtTheBounds)
{
    mEdit.setAllowKeys(true);
    mEdit.setLimit(true);
    mEdit.setMinimum(1);
    mEdit.setMaximum(1000);
    mEdit.setWrap(true);
    // Setting the minimum while the limit is on moves the initial 0 up to 1.
    EXPECT_EQ(mEdit.value(), 1); // clamped when the lower bound was set

    // With wrapping on, stepping down from the minimum jumps to the maximum, and stepping up from
    // there returns to 1. The next Up then steps normally to 2.
    press(&mEdit, Qt::Key_Down);
    EXPECT_EQ(mEdit.text(), u"1000");
    press(&mEdit, Qt::Key_Up);
    EXPECT_EQ(mEdit.value(), 1);
    press(&mEdit, Qt::Key_Up);
    EXPECT_EQ(mEdit.value(), 2);

    mEdit.setWrap(false);
    mEdit.setValue(1);
    // Without wrapping, the step stops at the bound.
    press(&mEdit, Qt::Key_Down);
    EXPECT_EQ(mEdit.value(), 1);

    // A handler sees the direction and may change the new value.
    QList<ArrowDirection> directions;
    // The handler receives the proposed value by reference: the value is 1, so Up proposes 2. The
    // handler's 5000 is then clamped to the maximum.
    QObject::connect(&mEdit, &NumberEdit::arrowKeyChange,
                     [&](ArrowDirection direction, double &newValue) {
                         directions << direction;
                         EXPECT_EQ(newValue, 2);
                         newValue = 5000;
                     });
    press(&mEdit, Qt::Key_Up);
    EXPECT_EQ(directions, QList<ArrowDirection>({ArrowDirection::adUp}));
    EXPECT_EQ(mEdit.value(), 1000); // still clamped
}

TEST_F(NumberEditTest, ArrowKeysAreOrdinaryWithoutAllowKeys)
{
    mEdit.setValue(5);
    press(&mEdit, Qt::Key_Up);
    // Without setAllowKeys the arrow keys only move the cursor, and the value stays 5.
    EXPECT_EQ(mEdit.value(), 5);
}

TEST_F(NumberEditTest, TypedValuesAreClampedAndTheFieldShowsTheBoundOnLeaving)
{
    mEdit.setLimit(true);
    mEdit.setMaximum(1000);
    mEdit.setMinimum(1);
    focus(&mEdit, QEvent::FocusIn);
    // Focus-in selects the whole text, so the typed digits replace the "1".
    EXPECT_EQ(mEdit.selectedText(), u"1");
    type(&mEdit, QStringLiteral("5000"));
    // While typing, the text keeps what was typed and only value() is clamped. The shown text is
    // replaced by the bound on focus-out.
    EXPECT_EQ(mEdit.text(), u"5000");
    EXPECT_EQ(mEdit.value(), 1000);
    focus(&mEdit, QEvent::FocusOut);
    EXPECT_EQ(mEdit.text(), u"1000");
    EXPECT_TRUE(mEdit.isModified());

    // An empty field holds the lower bound, not a 0 outside the limits.
    clear();
    EXPECT_EQ(mEdit.value(), 1);
}

TEST_F(NumberEditTest, LeavingReformatsAndReportsWhetherAnythingWasTyped)
{
    // With rmRound the typed text already yields the rounded value 3.46 before the field is left.
    mEdit.setFigure(2);
    mEdit.setFixed(true);
    mEdit.setRoundMode(RoundMode::rmRound);
    focus(&mEdit, QEvent::FocusIn);
    type(&mEdit, QStringLiteral("3.456"));
    EXPECT_EQ(mEdit.value(), 3.46);
    focus(&mEdit, QEvent::FocusOut);
    EXPECT_EQ(mEdit.text(), u"3.46");
    EXPECT_TRUE(mEdit.isModified());

    // isModified describes only the last visit, so entering and leaving without typing reports
    // false.
    focus(&mEdit, QEvent::FocusIn);
    focus(&mEdit, QEvent::FocusOut);
    EXPECT_FALSE(mEdit.isModified());

    // A sign toggle is typing too.
    focus(&mEdit, QEvent::FocusIn);
    // end(false) places the cursor at the end without a selection. With a selection, the "-" would
    // start a new number instead of toggling the sign.
    mEdit.end(false);
    type(&mEdit, QStringLiteral("-"));
    focus(&mEdit, QEvent::FocusOut);
    EXPECT_EQ(mEdit.text(), u"-3.46");
    EXPECT_TRUE(mEdit.isModified());

    // A popup taking the focus is not leaving the field.
    focus(&mEdit, QEvent::FocusIn);
    type(&mEdit, QStringLiteral("7"));
    focus(&mEdit, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(mEdit.text(), u"7");
}

TEST_F(NumberEditTest, EnteringWithoutAutoSelectPutsTheCursorAtTheEnd)
{
    mEdit.setValue(1234);
    mEdit.setCursorPosition(0);
    mEdit.setAutoSelect(false);
    // With auto-select off, focus-in moves the cursor from 0 to the end of "1234" and selects
    // nothing.
    focus(&mEdit, QEvent::FocusIn);
    EXPECT_FALSE(mEdit.hasSelectedText());
    EXPECT_EQ(mEdit.cursorPosition(), 4);
}

TEST_F(NumberEditTest, PastingKeepsOnlyNumberCharacters)
{
    mEdit.setComma(true);
    clear();
    // Only the sign, digits and point survive the filter. The field then regroups "-1234.5" into
    // "-1,234.5".
    QApplication::clipboard()->setText(QStringLiteral("¥-1,234.5円"));
    press(&mEdit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(mEdit.text(), u"-1,234.5");
    EXPECT_EQ(mEdit.value(), -1234.5);

    // Nothing goes in before the sign.
    mEdit.setCursorPosition(0);
    // The cursor is in front of the "-", so the paste is refused and the text stays as it was.
    press(&mEdit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(mEdit.text(), u"-1,234.5");

    // The context menu's paste is filtered as well.
    mEdit.end(false);
    QApplication::clipboard()->setText(QStringLiteral("6x7"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                mEdit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&mEdit, &menuEvent);
    // The standard context menu is found by the object name Qt gives it, and its paste action by
    // the text prefix.
    auto *menu = mEdit.findChild<QMenu *>(QStringLiteral("qt_edit_menu"));
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(mEdit.text(), u"-1,234.567");
}

TEST_F(NumberEditTest, TextThatIsNoNumberIsRefused)
{
    mEdit.setValue(42);
    // Text that does not read as a number is rejected, and both the text and the value keep 42.
    mEdit.setText(QStringLiteral("4-2"));
    EXPECT_EQ(mEdit.text(), u"42");
    EXPECT_EQ(mEdit.value(), 42);

    mEdit.setNumberType(NumberType::ntHex);
    clear();
    // Eight hex digits fit, so the ninth key is dropped. Without validMinus, "ffffffff" reads back
    // as -1.
    type(&mEdit, QStringLiteral("ffffffff1"));
    EXPECT_EQ(mEdit.text(), u"ffffffff"); // a ninth digit does not fit
    EXPECT_EQ(mEdit.value(), -1);
}

TEST_F(NumberEditTest, HexadecimalFieldAndSwitchingTypes)
{
    mEdit.setValue(255.7);
    mEdit.setFigure(4);
    // Switching to hex drops the fraction (255.7 becomes 255) and pads to four upper-case digits.
    mEdit.setNumberType(NumberType::ntHex);
    EXPECT_EQ(mEdit.text(), u"00FF");
    EXPECT_EQ(mEdit.value(), 255);
    mEdit.setValue(-2);
    // Without validMinus, a negative value shows as its 32-bit pattern.
    EXPECT_EQ(mEdit.text(), u"FFFFFFFE");

    // With validMinus, the value shows as a minus sign and padded digits. At the end of the text,
    // "+" toggles that minus away.
    mEdit.setValidMinus(true);
    mEdit.setValue(-2);
    EXPECT_EQ(mEdit.text(), u"-0002");
    mEdit.end(false);
    type(&mEdit, QStringLiteral("+"));
    EXPECT_EQ(mEdit.text(), u"0002");
    EXPECT_EQ(mEdit.value(), 2);

    // Switching back to decimal reformats the same value 2 without padding.
    mEdit.setNumberType(NumberType::ntDecimal);
    EXPECT_EQ(mEdit.text(), u"2");
}

TEST_F(NumberEditTest, BoundsMoveTheValueOnlyWhereTheyApply)
{
    // Bounds set while the limit is off do not touch 500. Enabling the limit keeps 500 because it
    // is in range, and lowering the maximum afterwards clamps it.
    mEdit.setMinimum(1);
    mEdit.setMaximum(1000);
    mEdit.setValue(500);
    mEdit.setLimit(true);
    EXPECT_EQ(mEdit.value(), 500);
    mEdit.setMaximum(100);
    EXPECT_EQ(mEdit.text(), u"100");

    // With only loMax enforced, -5 stays below the minimum of 10 while 150 is still clamped to
    // 100.
    mEdit.setLimitOptions(LimitOption::loMax);
    mEdit.setMinimum(0);
    mEdit.setValue(-5);
    mEdit.setMinimum(10); // moves the maximum up to 100 again at most
    mEdit.setMaximum(100);
    EXPECT_EQ(mEdit.value(), -5);
    mEdit.setValue(150);
    EXPECT_EQ(mEdit.value(), 100);
}

TEST_F(NumberEditTest, IntegerViews)
{
    mEdit.setRoundMode(RoundMode::rmRound);
    mEdit.setValue(7.9);
    // Both integer views apply the round mode, so 7.9 becomes 8.
    EXPECT_EQ(mEdit.asInteger(), 8);
    EXPECT_EQ(mEdit.intValue(), 8);
    mEdit.setValue(3e10);
    EXPECT_EQ(mEdit.asInt64(), 30000000000);
    // 3e10 fits in 64 bits but not in int, so asInteger saturates at the int maximum.
    EXPECT_EQ(mEdit.asInteger(), std::numeric_limits<int>::max());
    mEdit.setAsInteger(-7);
    EXPECT_EQ(mEdit.text(), u"-7");
    mEdit.setAsInt64(30000000000);
    EXPECT_EQ(mEdit.value(), 3e10);
}

TEST_F(NumberEditTest, FormsSetPropertiesByName)
{
    // setProperty returns true only when the string converts to the property's enum type. This
    // checks that each enumerator name is accepted.
    EXPECT_TRUE(mEdit.setProperty("roundMode", QStringLiteral("rmUp")));
    EXPECT_EQ(mEdit.roundMode(), RoundMode::rmUp);
    EXPECT_TRUE(mEdit.setProperty("numberType", QStringLiteral("ntHex")));
    EXPECT_EQ(mEdit.numberType(), NumberType::ntHex);
    EXPECT_TRUE(mEdit.setProperty("limitOptions", QStringLiteral("loMin")));
    EXPECT_EQ(mEdit.limitOptions(), LimitOptions(LimitOption::loMin));
}

} // namespace
