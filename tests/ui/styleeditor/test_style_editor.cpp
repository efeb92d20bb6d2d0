#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewSurface.h"
#include "style/StyleDocument.h"
#include "styleeditor/StyleEditorPage.h"
#include "widgets/NumberEdit.h"

#include "support/TempDataHome.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The message every editing control shows while no data button has been pressed, as the first test
// checks.
const QString Prompt = QStringLiteral("下から設定したいデータのボタンを押してください。");

// Splits on ';' and numbers fields from 1, so field(line, 6) is index 5; a missing field gives an
// empty string instead of failing.
QString field(const QString &line, int n)
{
    return line.split(u';').value(n - 1);
}

// Sends a press and then a release synchronously, so the handler has run and the style is updated
// before this returns.
void key(QWidget *widget, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// A click with Shift or Ctrl held.
void clickWith(QWidget *button, Qt::KeyboardModifiers modifiers)
{
    // The press carries LeftButton as the held button and the release carries none, as in a real
    // click, so click handlers that read the modifiers see Shift or Ctrl.
    const QPointF centre = QRectF(button->rect()).center();
    for (QEvent::Type kind : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(kind, centre, button->mapToGlobal(centre), Qt::LeftButton,
                          kind == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          modifiers);
        QApplication::sendEvent(button, &event);
    }
}

// Each character goes out as a key whose code is its Unicode value and whose text is the
// character.
void type(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        key(widget, c.unicode(), Qt::NoModifier, QString(c));
}

// The shipped draymo form in a window on the style editor's page.
class StyleEditorTest : public ::testing::Test
{
protected:
    // The form is loaded from the distribution folder, with every dialog routed to mDialogs.
    StyleEditorTest()
        : mWindow(QStringLiteral("draymo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &mDialogs)
    {
        mWindow.show();
        // Lets the shown window finish its pending events before the tab is switched.
        QApplication::processEvents();
        mWindow.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // Clears dialogs raised while the window opened, so each test counts only its own.
        mDialogs.clearShown();
    }
    ~StyleEditorTest() override { mWindow.close(); }

    // The check is non-fatal: a missing widget is reported with its name and nullptr is returned.
    template <typename T = QWidget> T *child(const char *name)
    {
        auto *widget = mWindow.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QStringList &lines() { return mWindow.session().styleLines; }
    // The first text item of the slot.
    int lineOf(int slot)
    {
        // Starts at 1 to skip the header line; slot is field 2 and the item kind is field 5, and
        // -1 means the slot has no text item.
        for (int n = 1; n < lines().size(); ++n) {
            const QString kind = field(lines().at(n), 5);
            if (field(lines().at(n), 2) == QString::number(slot) &&
                (kind == u"char" || kind == u"data"))
                return n;
        }
        return -1;
    }
    // Presses the data button and gives the line of its item.
    int select(const char *button)
    {
        auto *data = child<QAbstractButton>(button);
        data->click();
        // Gives -1 when the slot has no item, which is why tests assert the result is above 0.
        return lineOf(StyleEditorPage::slotOf(data));
    }
    QImage preview() { return mWindow.preview().surface()->image(); }

    // Members are built in declaration order, so the data home exists before the window and
    // mDialogs before the window that holds its address; destruction runs in reverse.
    TempDataHome mHome;
    ScriptedDialogs mDialogs;
    MainWindow mWindow;
};

TEST_F(StyleEditorTest, EveryControlAsksForADataButtonFirst)
{
    const QStringList before = lines();
    // Four different controls are tried before any data button is pressed; the click on "cf" is a
    // bare release event.
    child<QAbstractButton>("RightBtn")->click();
    key(child("DownBtn"), Qt::Key_Down);
    child<QAbstractButton>("Button41")->click();
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child("cf"), &click);
    ASSERT_EQ(mDialogs.shown().size(), 4);
    for (const ScriptedDialogs::Shown &shown : mDialogs.shown()) {
        EXPECT_EQ(shown.kind, QStringLiteral("message"));
        EXPECT_EQ(shown.heading, QStringLiteral("確認"));
        EXPECT_EQ(shown.text, Prompt);
    }

    // A key typed into a position field brings the message and still goes in.
    mDialogs.clearShown();
    auto *cx = child<NumberEdit>("cx");
    cx->setFocus();
    cx->selectAll();
    // The key event and then Return each bring the prompt, hence two prompts, while the typed text
    // stays in the field and no style line changes.
    type(cx, QStringLiteral("7"));
    key(cx, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(mDialogs.shownTexts(), (QStringList{Prompt, Prompt}));
    EXPECT_EQ(cx->text(), QStringLiteral("7"));
    EXPECT_EQ(lines(), before);
}

TEST_F(StyleEditorTest, DataButtonSelectsItsItemAndNamesTheArrows)
{
    const int line = select("btn3");
    ASSERT_GT(line, 0);
    EXPECT_EQ(child<QLabel>("Label12")->text(), QStringLiteral("住所1"));
    EXPECT_EQ(child("LeftBtn")->toolTip(), QStringLiteral("住所1を左に移動"));
    EXPECT_EQ(child("Upbtn")->toolTip(), QStringLiteral("住所1を上に移動"));
    // The position fields show fields 6 and 7 of the selected item, "cf" and "cs" show fields 14
    // and 15, and selecting asks nothing.
    EXPECT_EQ(child<QLineEdit>("cx")->text(), field(lines().at(line), 6));
    EXPECT_EQ(child<QLineEdit>("cy")->text(), field(lines().at(line), 7));
    EXPECT_EQ(child<QLineEdit>("cf")->text(), field(lines().at(line), 14));
    EXPECT_EQ(child<QLineEdit>("cs")->text(), field(lines().at(line), 15));
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

TEST_F(StyleEditorTest, ArrowsMoveInExactTenthsAndRedrawAtOnce)
{
    const int line = select("btn3");
    QStringList fields = lines().at(line).split(u';');
    // Index 19 of the split list is field 20 in field()'s numbering.
    fields[19] = QStringLiteral("東京都千代田区");
    lines()[line] = fields.join(u';');
    auto *cx = child<NumberEdit>("cx");
    cx->setText(QStringLiteral("12"));
    key(cx, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(field(lines().at(line), 6), QStringLiteral("12"));
    child<QAbstractButton>("LeftBtn")->click();
    // A plain click moves 1 unit, Shift 0.1 and Ctrl 10: 12 goes to 11, then 11.1, then 21.1.
    EXPECT_EQ(field(lines().at(line), 6), QStringLiteral("11"));
    clickWith(child("RightBtn"), Qt::ShiftModifier);
    EXPECT_EQ(field(lines().at(line), 6), QStringLiteral("11.1"));
    clickWith(child("RightBtn"), Qt::ControlModifier);
    EXPECT_EQ(field(lines().at(line), 6), QStringLiteral("21.1"));
    cx->setText(QStringLiteral("12"));
    key(cx, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));

    const QImage before = preview();
    auto *right = child("RightBtn");
    // Ten steps of 0.1 from 12 must give exactly "13", with no accumulated fraction error, and the
    // field shows the same value.
    for (int i = 0; i < 10; ++i)
        key(right, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(field(lines().at(line), 6), QStringLiteral("13"));
    EXPECT_EQ(cx->text(), QStringLiteral("13"));
    EXPECT_NE(preview(), before) << "the preview shows the item where it now is";

    auto *cy = child<NumberEdit>("cy");
    cy->setText(QStringLiteral("40"));
    key(cy, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(field(lines().at(line), 7), QStringLiteral("40"));
    // The arrow keys also act on the data button that has focus; Ctrl+Down moves y by 10, from 40
    // to 50.
    key(child("btn3"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(field(lines().at(line), 7), QStringLiteral("50"));
    // With both Ctrl and Shift held the step is 0.1, so 50 goes to 49.9.
    key(right, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier); // Shift wins
    EXPECT_EQ(field(lines().at(line), 7), QStringLiteral("49.9"));
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

TEST_F(StyleEditorTest, TypedPositionsAndPitchAreWrittenOnEnter)
{
    const int line = select("btn6");
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {{"12.37", "12.3"}, {"-3.25", "-3.2"}, {"5", "5"}};
    auto *cx = child<NumberEdit>("cx");
    auto *cy = child<NumberEdit>("cy");
    for (const auto &c : cases) {
        cx->setText(QString::fromLatin1(c.typed));
        cy->setText(QString::fromLatin1(c.typed));
        const QString untouched = lines().at(line);
        EXPECT_EQ(field(lines().at(line), 6), field(untouched, 6)) << "not before Enter";
        // Enter in cy writes both typed positions, and cx is rewritten to show the cut value.
        key(cy, Qt::Key_Enter, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(field(lines().at(line), 6), QString::fromLatin1(c.written)) << c.typed;
        EXPECT_EQ(field(lines().at(line), 7), QString::fromLatin1(c.written)) << c.typed;
        EXPECT_EQ(cx->text(), QString::fromLatin1(c.written));
    }
    auto *cm = child<NumberEdit>("cm");
    cm->setText(QStringLiteral("4.5"));
    key(cm, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Pitch goes to field 18, and the line keeps its 22 separators, that is 23 fields.
    EXPECT_EQ(field(lines().at(line), 18), QStringLiteral("4.5"));
    EXPECT_EQ(lines().at(line).count(u';'), 22);
}

TEST_F(StyleEditorTest, MissingSlotGetsOneItemAtThePreviouslySelectedPlace)
{
    const int address = select("btn3");
    auto *cx = child<NumberEdit>("cx");
    cx->setText(QStringLiteral("20.5"));
    key(cx, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(field(lines().at(address), 6), QStringLiteral("20.5"));
    auto *spare = child<QAbstractButton>("gbtn14");
    // Gives the spare button slot 77, which has no item in the form.
    StyleEditorPage::setSlot(spare, 77);
    spare->setText(QStringLiteral("予備"));
    const qsizetype count = lines().size();
    // The form has no item for the slot: nothing is added unless the user says so.
    mDialogs.queueAnswer(false);
    spare->click();
    EXPECT_EQ(lines().size(), count);
    EXPECT_EQ(
        mDialogs.shownTexts(),
        QStringList{"この用紙には「予備」の項目がありません。\r\n新しく項目を作成しますか？"});
    EXPECT_EQ(child<QLabel>("Label12")->text(), QStringLiteral("住所1"))
        << "the item selected before stays selected";
    mDialogs.queueAnswer(true);
    spare->click();
    ASSERT_EQ(lines().size(), count + 1);
    // An accepted question appends one "char" line for slot 77 at the end, taking x and y from the
    // item selected before, here 20.5.
    const QString added = lines().last();
    EXPECT_EQ(field(added, 2), QStringLiteral("77"));
    EXPECT_EQ(field(added, 5), QStringLiteral("char"));
    EXPECT_EQ(field(added, 6), QStringLiteral("20.5"));
    EXPECT_EQ(field(added, 7), field(lines().at(address), 7));
    // Clicking again finds the new line, so no third question is asked and no line is added.
    spare->click();
    EXPECT_EQ(lines().size(), count + 1);
    EXPECT_EQ(mDialogs.shown().size(), 2) << "an item that exists is selected without a question";
    key(spare, Qt::Key_Right);
    // The right arrow key on the data button moves the new item by 1, from 20.5 to 21.5.
    EXPECT_EQ(field(lines().last(), 6), QStringLiteral("21.5"));
}

// A new item shows the datum of its own slot at once, not the text of the item
// whose place and look it took.
TEST_F(StyleEditorTest, NewItemShowsItsOwnDatum)
{
    child<QLineEdit>("fixitem1")->setText(QStringLiteral("りんご"));
    // Ticking the box makes the fixed text the datum of gbtn1's item, written to field 20.
    child<QCheckBox>("CheckBox3")->click();
    ASSERT_EQ(field(lines().at(select("gbtn1")), 20), QStringLiteral("りんご"));
    mDialogs.queueAnswer(true);
    child<QAbstractButton>("removeItemButton")->click();
    // Removing gbtn1's item leaves slot 31 without a text item.
    ASSERT_EQ(lineOf(31), -1);

    // The sender name item in slot 16 is selected with a non-empty datum of its own, so the new
    // item can be told apart from it.
    const int senderName = select("sbtn5");
    ASSERT_EQ(field(lines().at(senderName), 2), QStringLiteral("16"));
    ASSERT_NE(field(lines().at(senderName), 20), QString());
    mDialogs.queueAnswer(true);
    const int added = select("gbtn1");
    // The accepted item is appended last with gbtn1's datum in field 20 and the sender name's x in
    // field 6.
    ASSERT_EQ(added, lines().size() - 1);
    EXPECT_EQ(field(lines().at(added), 20), QStringLiteral("りんご"));
    EXPECT_EQ(field(lines().at(added), 6), field(lines().at(senderName), 6));
}

// An item can go without restoring the whole form: only its line leaves the
// style, every other adjustment stays.
TEST_F(StyleEditorTest, TheSelectedItemIsRemovedAfterConfirmation)
{
    auto *remove = child<QAbstractButton>("removeItemButton");
    // With nothing selected, remove only shows the prompt.
    remove->click();
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{Prompt});

    const int address = select("btn3");
    ASSERT_GT(address, 0);
    // The item is moved before removal to check that the removal drops only its line and keeps
    // that other edit.
    key(child<QAbstractButton>("btn3"), Qt::Key_Right);
    QStringList expected = lines();
    expected.removeAt(address);

    mDialogs.clearShown();
    mDialogs.queueAnswer(false);
    remove->click();
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList{"「住所1」の項目を用紙から削除してもよろしいですか？"});
    // Cancelling the question leaves slot 3's line in place.
    EXPECT_NE(lineOf(3), -1) << "cancelled";

    mDialogs.queueAnswer(true);
    remove->click();
    EXPECT_EQ(lines(), expected);
    // After removal nothing is selected, so the item label is empty.
    EXPECT_EQ(child<QLabel>("Label12")->text(), QString());

    // Nothing is selected now, and the data button asks before adding it back.
    mDialogs.clearShown();
    remove->click();
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{Prompt});
    child<QAbstractButton>("btn3")->click();
    // With no queued answer, the data button adds nothing back and the lines stay as expected.
    EXPECT_EQ(lines(), expected);
}

TEST_F(StyleEditorTest, FontDialogWritesFaceSizeColourAndDecoration)
{
    const int line = select("btn6");
    const QString before = lines().at(line);
    // An empty answer is a cancelled font dialog, which leaves the line unchanged; the dialog
    // opens on the face in field 14.
    mDialogs.queueAnswer(QVariant()); // cancelled
    child<QAbstractButton>("Button41")->click();
    EXPECT_EQ(lines().at(line), before);
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("font"));
    EXPECT_EQ(mDialogs.shown()[0].text, field(before, 14)) << "opens on the item's face";

    const struct
    {
        bool bold, italic, underline, strikeOut;
        const char *decoration;
    } cases[] = {{true, false, false, false, "太字"},    {false, true, false, false, "斜体"},
                 {true, true, false, false, "太字斜体"}, {true, false, true, false, ""},
                 {false, true, false, true, ""},         {false, false, false, false, ""}};
    for (const auto &c : cases) {
        FontChoice choice;
        choice.family = QStringLiteral("ＭＳ ゴシック");
        choice.pointSize = 14;
        choice.bold = c.bold;
        choice.italic = c.italic;
        choice.underline = c.underline;
        choice.strikeOut = c.strikeOut;
        choice.colour = QColor(0x12, 0x34, 0x56);
        mDialogs.queueAnswer(QVariant::fromValue(choice));
        child<QAbstractButton>("Button41")->click();
        const QString written = lines().at(line);
        EXPECT_EQ(field(written, 14), QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(field(written, 15), QStringLiteral("14"));
        EXPECT_EQ(field(written, 16), QString::fromUtf8(c.decoration));
        // The colour is stored as an integer with red in the low byte: red 0x12, green 0x34, blue
        // 0x56 give 0x563412.
        EXPECT_EQ(field(written, 19), QString::number(0x563412));
        EXPECT_EQ(child<QLineEdit>("cb")->text(), QString::fromUtf8(c.decoration));
    }
}

// With "全体位置も反映させる" unticked and no header item in the form, the
// offset goes into the header only.
TEST_F(StyleEditorTest, WholeFormOffsetRewritesTheHeader)
{
    // Header field 3 starts at 0, and no line carries a header item.
    ASSERT_EQ(field(lines().first(), 3), QStringLiteral("0"));
    ASSERT_FALSE(lines().join(u'\n').contains(QStringLiteral(";header;")));
    const QImage before = preview();
    // setText alone writes header field 3, without Enter, while header field 2 keeps the version
    // and the preview stays the same.
    child<NumberEdit>("ofxbox")->setText(QStringLiteral("3"));
    EXPECT_EQ(field(lines().first(), 2), QStringLiteral("Ver1.2"));
    EXPECT_EQ(field(lines().first(), 3), QStringLiteral("3"));
    EXPECT_EQ(preview(), before);
}

// The up-down buttons and the Up and Down keys step by 1 within the field's
// range; the offsets' steps go into the header as typing does.
TEST_F(StyleEditorTest, SteppersAndArrowKeysNudgeOffsetsAndCopiesWithinTheirRanges)
{
    // The first child button of an up-down control is its up arrow and the second its down arrow.
    enum Way
    {
        UpButton,
        DownButton,
        UpKey,
        DownKey
    };
    const struct
    {
        const char *field;
        const char *upDown;
        // Offsets are held in the range -300 to 300 and the third field in 1 to 1000; a step past
        // a limit leaves the value, and a step keeps the fraction, so 2.9 goes to 3.9.
        int headerField; // 0: the field is not kept in the header
        const char *from;
        Way way;
        const char *to;
    } cases[] = {
        {"ofxbox", "UpDown1", 3, "300", UpButton, "300"},
        {"ofxbox", "UpDown1", 3, "300", DownKey, "299"},
        {"ofxbox", "UpDown1", 3, "-300", DownButton, "-300"},
        {"ofxbox", "UpDown1", 3, "-300", UpKey, "-299"},
        {"ofybox", "UpDown2", 4, "300", UpKey, "300"},
        {"ofybox", "UpDown2", 4, "-300", DownKey, "-300"},
        {"ofybox", "UpDown2", 4, "-300", UpButton, "-299"},
        {"ofybox", "UpDown2", 4, "2.9", UpButton, "3.9"},
        {"NumberEdit1", "UpDown3", 0, "1", DownButton, "1"},
        {"NumberEdit1", "UpDown3", 0, "1", UpKey, "2"},
        {"NumberEdit1", "UpDown3", 0, "1000", UpButton, "1000"},
        {"NumberEdit1", "UpDown3", 0, "1000", DownKey, "999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " from " + c.from + " way " + std::to_string(c.way));
        auto *edit = child<NumberEdit>(c.field);
        edit->setText(QString::fromLatin1(c.from));
        const QList<QAbstractButton *> arrows = child(c.upDown)->findChildren<QAbstractButton *>();
        ASSERT_EQ(arrows.size(), 2);
        switch (c.way) {
        case UpButton:
            arrows[0]->click();
            break;
        case DownButton:
            arrows[1]->click();
            break;
        case UpKey:
            key(edit, Qt::Key_Up);
            break;
        case DownKey:
            key(edit, Qt::Key_Down);
            break;
        }
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.to));
        if (c.headerField > 0)
            EXPECT_EQ(field(lines().first(), c.headerField), QString::fromLatin1(c.to));
    }
}

// A step redraws the preview just as typing the value does.
TEST_F(StyleEditorTest, SteppingTheOffsetRedrawsThePreviewLikeTyping)
{
    // With previewOpt1 clicked the offset shows in the preview, so a typed offset of 1 gives a
    // different image.
    child<QAbstractButton>("previewOpt1")->click();
    auto *ofxbox = child<NumberEdit>("ofxbox");
    const QImage atZero = preview();
    ofxbox->setText(QStringLiteral("1"));
    const QImage typed = preview();
    ASSERT_NE(typed, atZero);
    ofxbox->setText(QStringLiteral("0"));
    ASSERT_EQ(preview(), atZero);
    child("UpDown1")->findChildren<QAbstractButton *>().first()->click();
    EXPECT_EQ(ofxbox->text(), QStringLiteral("1"));
    // A step from 0 gives the same image as typing 1.
    EXPECT_EQ(preview(), typed);
}

TEST_F(StyleEditorTest, RestoreBringsBackTheShippedFormsAfterConfirmation)
{
    const AppFolders folders = mWindow.session().folders();
    const QString styleFile = folders.styleFolder() + QStringLiteral("/draymo.sle");
    const QString shipped = lines().first();
    // The style file is removed and an empty printer settings file is created, so the restore can
    // be seen putting back the one and removing the other.
    QFile::remove(styleFile);
    QFile(folders.printerSettingsFile()).open(QIODevice::WriteOnly);
    // Another edition's work folder holds a style of its own.
    const QString otherStyle = folders.work + QStringLiteral("/../orbeni_xe2/style/orbeni.sle");
    QDir().mkpath(QFileInfo(otherStyle).path());
    QFile other(otherStyle);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("header;Ver1.2;5;5;0;0;401;100;0;0;;\r\n");
    other.close();
    const int line = select("btn3");
    // Ctrl+Right moves the selected item by 10, so the restored line can be told apart from the
    // moved one.
    key(child("RightBtn"), Qt::Key_Right, Qt::ControlModifier);
    const QString moved = lines().at(line);

    QAction *restore = mWindow.actions().action(QStringLiteral("N18"));
    // Refusing the question changes neither the style nor any file.
    mDialogs.queueAnswer(false);
    restore->trigger();
    EXPECT_EQ(lines().at(line), moved);
    EXPECT_FALSE(QFileInfo::exists(styleFile));
    EXPECT_TRUE(QFileInfo::exists(folders.printerSettingsFile()));

    mDialogs.clearShown();
    mDialogs.queueAnswer(true);
    restore->trigger();
    // An accepted restore shows the question and then a completion message, rewrites the style
    // file, deletes the printer settings file, reloads the shipped lines from the restored path
    // and clears the selection.
    ASSERT_EQ(mDialogs.shown().size(), 2);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("okcancel"));
    EXPECT_EQ(mDialogs.shown()[1].text, QStringLiteral("スタイルデータを復旧しました。"));
    EXPECT_TRUE(QFileInfo::exists(styleFile));
    EXPECT_FALSE(QFileInfo::exists(folders.printerSettingsFile()));
    EXPECT_EQ(lines().first(), shipped);
    EXPECT_NE(lines().at(line), moved);
    EXPECT_EQ(mWindow.style().path(), styleFile);
    EXPECT_TRUE(lines().join(u'\n').contains(QStringLiteral("会社名1")))
        << "the restored form shows the current waybill";
    EXPECT_TRUE(child<QLabel>("Label12")->text().isEmpty()) << "the old selection is gone";
    QFile check(otherStyle);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("header;Ver1.2;5;5;0;0;401;100;0;0;;\r\n"));
}

TEST_F(StyleEditorTest, FittingIsTheFormsOwnSettingAndABoxMovesWithItsItem)
{
    auto *fit = child<QCheckBox>("FitTextsBox");
    EXPECT_TRUE(fit->isChecked()) << "the shipped forms fit their texts";
    const int line = select("btn6");
    ASSERT_GT(line, 0);
    const auto box = [&] {
        const QString item = lines().at(line);
        // Field 6 is the item's left edge and field 8 its right edge; the box is over 50 units
        // wide.
        return std::pair(field(item, 6).toDouble(), field(item, 8).toDouble());
    };
    const auto [x, x2] = box();
    ASSERT_GT(x2 - x, 50);
    // A right step moves both edges by 1, so the box keeps its width.
    key(child("RightBtn"), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(box().first, x + 1);
    EXPECT_DOUBLE_EQ(box().second, x2 + 1);

    fit->click();
    // Fitting is header field 10: unticked writes "0", ticked writes "1".
    EXPECT_EQ(field(lines().first(), 10), QStringLiteral("0"));
    fit->click();
    EXPECT_EQ(field(lines().first(), 10), QStringLiteral("1"));

    // A user's own form opens with fitting off.
    const QString own = mHome.path() + QStringLiteral("/own.sle");
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Header field 10 of this form is 0, so the check box is unticked when it opens.
    file.write("header;Ver1.2;0;0;9;1;401;100;0;0;;\r\n");
    file.close();
    ASSERT_TRUE(mWindow.style().open(own));
    EXPECT_FALSE(fit->isChecked());
}

} // namespace
