/*
 * Tests the sender list panel, the sender edit dialog, the postal-code guide and the sender picker
 * over an address database created in a temporary folder with four senders. useEdition rebuilds
 * the chain for an edition code: a Session, the edit dialog built on it and the guide, and the
 * list panel built on the edit dialog, followed by a first dataRead. The edit dialog runs modally,
 * so withEditor works it from a zero-delay timer and cancels it if it is still open. The
 * postal-code tests write a sample table into the zip database first. Results are read from
 * widgets found by object name and from the company table.
 */
#include "core/store/ZipTestTable.h"
#include "support/ViewInput.h"

#include "addressbook/SenderEditDialog.h"
#include "addressbook/SenderListPanel.h"
#include "addressbook/SenderPickerDialog.h"
#include "addressbook/SenderTree.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One "ID name" string per top-level item, from columns 0 and 1.
QStringList itemTexts(const SenderTree *tree)
{
    QStringList rows;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        rows.append(tree->topLevelItem(row)->text(0) + u' ' + tree->topLevelItem(row)->text(1));
    }
    return rows;
}

class SenderManagement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName(QStringLiteral("送り状印刷ソフト・ドレイモ版"));
        mFolders.database = mDir.path();
        mFolders.install = mDir.path();
        createAddressDb(mFolders.addressDbPath());
        mGuide = std::make_unique<ZipGuideDialog>(mDialogs, mFolders.zipDbPath(), mDir.path());
        // Edition 40 is what every test starts with; tests that need another call useEdition
        // again.
        useEdition(40);
    }

    void useEdition(int code)
    {
        // The panel is built on the editor and the editor on the session, so they are released in
        // that order before the session is replaced.
        mPanel.reset();
        mEditor.reset();
        mSession = std::make_unique<Session>(Editions::byCode(code), mFolders, mDialogs);
        // singleData starts as InitialSingleDataLines empty lines. Editing a sender writes into it
        // from index 32, as the edit test checks.
        mSession->singleData = QStringList(Session::InitialSingleDataLines, QString());
        mEditor = std::make_unique<SenderEditDialog>(*mSession, *mGuide);
        mPanel = std::make_unique<SenderListPanel>(mDialogs, mFolders.addressDbPath(), *mEditor);
        // Fills the list; with none selected the first sender becomes selected.
        mPanel->dataRead();
    }

    void exec(const QString &sql, const QVariantList &values = {})
    {
        ASSERT_EQ(dbExec(mDialogs, mFolders.addressDbPath(), sql, values), 1);
    }
    // The IDs the panel announces from now on.
    const QStringList &recordChosen()
    {
        // Connects anew on each call and returns mChosen, so only announcements made after the
        // call are recorded. A second call would record each one twice.
        QObject::connect(mPanel.get(), &SenderListPanel::senderChosen,
                         [this](const QString &id) { mChosen.append(id); });
        return mChosen;
    }
    // Each column value is followed by ';'. An ID with no row gives an empty string through
    // value(0).
    QString senderRow(const QString &id)
    {
        QStringList rows;
        dbQuery(rows, mFolders.addressDbPath(),
                QStringLiteral("SELECT NAMAE1,ZIPCODE,AREA,CITY,LOCATION,BUILDING,TEL,tagchr1,"
                               "tagchr2,tagchr3 FROM company WHERE ID=?"),
                {id});
        return rows.value(0);
    }

    template <typename T> T *editorChild(const char *name) const
    {
        // Looks up editor widgets by object name; an unknown name yields null.
        return mEditor->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *field(const char *name) const { return editorChild<QLineEdit>(name); }
    void click(const char *button) { editorChild<QPushButton>(button)->click(); }

    // Runs trigger, which opens the sender dialog modally, and works the open dialog with act.
    void withEditor(const std::function<void()> &trigger, const std::function<void()> &act)
    {
        // trigger blocks in the modal dialog while this timer fires inside its event loop. acted
        // proves the dialog really opened, and the cancel click lets trigger return when act left
        // the dialog open.
        bool acted = false;
        QTimer::singleShot(0, mEditor.get(), [&] {
            acted = true;
            act();
            if (mEditor->isVisible()) {
                click("CancelButton");
            }
        });
        trigger();
        EXPECT_TRUE(acted);
    }

    QTemporaryDir mDir;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
    std::unique_ptr<ZipGuideDialog> mGuide;
    std::unique_ptr<Session> mSession;
    std::unique_ptr<SenderEditDialog> mEditor;
    std::unique_ptr<SenderListPanel> mPanel;
    QStringList mChosen;
};

TEST_F(SenderManagement, ListShowsTheSendersAndChoosesTheFirstWhenNoneIsSelected)
{
    // createAddressDb seeds four senders. With none selected the first one, ID 1, is chosen, and
    // CSV export starts disabled.
    const SenderTree *list = mPanel->list();
    EXPECT_EQ(list->objectName(), QStringLiteral("ListView2"));
    EXPECT_EQ(itemTexts(list), (QStringList{"1 会社名1", "2 会社名2", "3 会社名3", "4 会社名4"}));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("ID"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("お名前"));
    EXPECT_EQ(list->toolTip(), QStringLiteral("クリックするとプレビューされます"));
    EXPECT_EQ(mPanel->selectedId(), QStringLiteral("1"));
    EXPECT_FALSE(mPanel->csvExportButton()->isEnabled());
}

TEST_F(SenderManagement, HeadingClicksSortAscendingThenDescending)
{
    // The six names get IDs 5 to 10 in insertion order, and the delete leaves IDs 4 to 10. あ is
    // the third name inserted, so it has ID 7.
    for (const char *name : {"ぼ", "い", "あ", "ほ", "う", "え"}) {
        exec(QStringLiteral("INSERT INTO company(NAMAE1) VALUES(?)"), {QString::fromUtf8(name)});
    }
    exec(QStringLiteral("DELETE FROM company WHERE ID<4"));
    mPanel->dataRead();
    SenderTree *list = mPanel->list();
    const auto ids = [&] {
        QStringList texts;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            texts.append(list->topLevelItem(row)->text(0));
        }
        return texts;
    };

    // Repeated sortByColumn calls on one column alternate ascending and descending. sortState is
    // the column plus one, negated when descending.
    list->sortByColumn(0);
    EXPECT_EQ(list->sortState(), 1);
    EXPECT_EQ(ids(), (QStringList{"10", "4", "5", "6", "7", "8", "9"})) << "IDs compare as text";
    list->sortByColumn(0);
    EXPECT_EQ(list->sortState(), -1);
    EXPECT_EQ(ids(), (QStringList{"9", "8", "7", "6", "5", "4", "10"}));
    list->sortByColumn(1);
    EXPECT_EQ(list->sortState(), 2);
    EXPECT_EQ(ids().first(), QStringLiteral("7")) << "あ first";
    list->sortByColumn(1);
    EXPECT_EQ(list->sortState(), -2);
    EXPECT_EQ(ids().last(), QStringLiteral("7"));

    // The re-read restores the -2 sort rather than the load order.
    mPanel->dataRead();
    EXPECT_EQ(list->sortState(), -2);
    EXPECT_EQ(ids().last(), QStringLiteral("7")) << "a re-read keeps the order";
}

TEST_F(SenderManagement, ClickingASenderAnnouncesItsId)
{
    mPanel->show();
    QApplication::processEvents();
    const QStringList &chosen = recordChosen();
    SenderTree *list = mPanel->list();
    // Row 2 holds ID 3, announced once.
    clickIndex(list, list->model()->index(2, 1));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), QStringLiteral("3"));
}

TEST_F(SenderManagement, AddingStoresTheTypedValuesAndKeepsTheSelection)
{
    // The selection at index 1 is what the panel keeps and announces again after the save.
    mPanel->list()->selectIndex(1);
    const QStringList &chosen = recordChosen();
    withEditor([&] { mPanel->addSender(); },
               [&] {
                   EXPECT_EQ(mEditor->windowTitle(), QApplication::applicationDisplayName());
                   EXPECT_EQ(field("y_namae")->text(), QString());
                   EXPECT_EQ(editorChild<QComboBox>("area")->currentIndex(), -1);
                   field("y_namae")->setText(QStringLiteral("O'Hara商店"));
                   field("y_yubin1")->setText(QStringLiteral("100"));
                   field("y_yubin2")->setText(QStringLiteral("0005"));
                   editorChild<QComboBox>("area")->setCurrentText(QStringLiteral("東京都"));
                   field("city")->setText(QStringLiteral("千代田区"));
                   field("location")->setText(QStringLiteral("丸の内'1-1"));
                   field("y_tel1")->setText(QStringLiteral("03"));
                   field("y_tel3")->setText(QStringLiteral("5678"));
                   click("SaveButton");
                   EXPECT_FALSE(mEditor->isVisible());
               });
    // The new row gets ID 5. The two postal parts join into one code, the phone parts join with
    // '-' even around the empty middle part, and quotes are stored as typed.
    EXPECT_EQ(senderRow("5"),
              QStringLiteral("O'Hara商店;1000005;東京都;千代田区;丸の内'1-1;;03--5678;;;;"));
    // Adding shows no message, unlike an update.
    EXPECT_TRUE(mDialogs.shown().isEmpty());
    EXPECT_EQ(mPanel->list()->topLevelItemCount(), 5);
    EXPECT_EQ(mPanel->list()->selectedIndex(), 1);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), QStringLiteral("2"));
}

TEST_F(SenderManagement, EditingLoadsTheSenderIntoDialogAndWaybillThenUpdates)
{
    // Sender 3 gets a full address and a tagchr1 value to load.
    exec(QStringLiteral("UPDATE company SET ZIPCODE='1000005',AREA='東京都',CITY='千代田区',"
                        "LOCATION='丸の内',BUILDING='本館',TEL='03-1234-5678',tagchr1='x' "
                        "WHERE ID=3"));
    mPanel->list()->selectIndex(2);
    withEditor([&] { mPanel->editSelected(); },
               [&] {
                   EXPECT_EQ(editorChild<QLabel>("Label4")->text(), QStringLiteral("ご依頼主"));
                   const QStringList shown = {
                       field("y_namae")->text(),  field("y_yubin1")->text(),
                       field("y_yubin2")->text(), editorChild<QComboBox>("area")->currentText(),
                       field("city")->text(),     field("location")->text(),
                       field("building")->text(), field("y_tel1")->text(),
                       field("y_tel2")->text(),   field("y_tel3")->text()};
                   // The stored code splits into 3 and 4 digits, and the phone splits at its
                   // dashes.
                   EXPECT_EQ(shown, (QStringList{"会社名3", "100", "0005", "東京都", "千代田区",
                                                 "丸の内", "本館", "03", "1234", "5678"}));
                   // The editor also copies the sender into singleData: name, code, joined
                   // address, building and phone from index 32, and tagchr1 at index 38.
                   const QStringList &lines = mSession->singleData;
                   EXPECT_EQ(lines.mid(32, 5),
                             (QStringList{"会社名3", "1000005", "東京都千代田区丸の内", "本館",
                                          "03-1234-5678"}));
                   EXPECT_EQ(lines[38], QStringLiteral("x"));
                   field("y_namae")->setText(QStringLiteral("丸の内'商会"));
                   click("SaveButton");
               });
    // Only the name changed; the rest is written back as loaded, with the quote kept.
    EXPECT_EQ(senderRow("3"),
              QStringLiteral("丸の内'商会;1000005;東京都;千代田区;丸の内;本館;03-1234-5678;x;;;"));
    EXPECT_EQ(mDialogs.shownTexts(), QStringList{QStringLiteral("正常に更新しました")});
    EXPECT_EQ(mPanel->list()->selectedId(), QStringLiteral("3"));
}

TEST_F(SenderManagement, LimitsWhileTypingAndOnSave)
{
    const std::pair<const char *, int> typed[] = {
        {"y_yubin2", 4}, {"tagkey1", 10}, {"tagkey2", 10}, {"tagkey3", 10}};
    // Limits set on the widgets stop overlong typing in these fields.
    for (const auto &[name, limit] : typed) {
        EXPECT_EQ(field(name)->maxLength(), limit) << name;
    }

    mPanel->list()->selectIndex(0);
    const QString sixtyOne(61, u'名');
    withEditor([&] { mPanel->editSelected(); },
               [&] {
                   // The name has no widget limit, so 61 characters are refused at save with a
                   // message quoting the text, and the dialog stays open. 60 characters are saved.
                   field("y_namae")->setText(sixtyOne);
                   click("SaveButton");
                   EXPECT_TRUE(mEditor->isVisible()) << "the dialog stays open";
                   field("y_namae")->setText(sixtyOne.left(60));
                   click("SaveButton");
               });
    ASSERT_EQ(mDialogs.shown().size(), 2);
    EXPECT_EQ(mDialogs.shown()[0].heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown()[0].text,
              QStringLiteral("[保存できませんでした]名前が長すぎます。\r\n") + sixtyOne);
    EXPECT_TRUE(senderRow("1").startsWith(sixtyOne.left(60) + u';'));
}

TEST_F(SenderManagement, DeletingAsksAndKeepsTheLastSender)
{
    // Deleting the last row (index 3) with a true answer selects the new last row, index 2.
    mPanel->list()->selectIndex(3);
    mDialogs.queueAnswer(true);
    withEditor([&] { mPanel->editSelected(); }, [&] { click("DeleteButton"); });
    EXPECT_EQ(itemTexts(mPanel->list()), (QStringList{"1 会社名1", "2 会社名2", "3 会社名3"}));
    EXPECT_EQ(mPanel->list()->selectedIndex(), 2) << "past the end selects the last";

    // Only sender 3 remains after this delete.
    exec(QStringLiteral("DELETE FROM company WHERE ID<3"));
    mPanel->dataRead();
    mPanel->list()->selectIndex(0);
    mDialogs.clearShown();
    withEditor([&] { mPanel->editSelected(); },
               [&] {
                   // Deleting the only sender is refused with a message, without any confirmation
                   // question, and the dialog closes.
                   click("DeleteButton");
                   EXPECT_FALSE(mEditor->isVisible());
               });
    EXPECT_EQ(itemTexts(mPanel->list()), QStringList{"3 会社名3"});
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList{QStringLiteral("ご依頼主は1つ以上は残してください。")});

    // A new sender has nothing to delete: the dialog stays open.
    withEditor([&] { mPanel->addSender(); },
               [&] {
                   click("DeleteButton");
                   EXPECT_TRUE(mEditor->isVisible());
               });
}

TEST_F(SenderManagement, EditionsAdjustTheDialog)
{
    struct Case
    {
        int edition;
        QString heading;
    };
    for (const Case &c :
         {Case{10, "加入者名"}, Case{30, "ご依頼主"}, Case{50, "荷送人"}, Case{60, "差出人編集"}}) {
        // Each code gets a freshly built session, editor and panel.
        useEdition(c.edition);
        withEditor([&] { mPanel->addSender(); },
                   [&] {
                       // Edition 10 shows the tagkey fields and hides city; the other codes do the
                       // reverse.
                       EXPECT_EQ(editorChild<QLabel>("Label4")->text(), c.heading);
                       EXPECT_EQ(field("tagkey1")->isVisible(), c.edition == 10) << c.edition;
                       EXPECT_EQ(field("city")->isVisible(), c.edition != 10) << c.edition;
                   });
    }
}

TEST_F(SenderManagement, PaymentSlipEditionSavesAccountAndKeepsTheHiddenAddress)
{
    // Sender 2 gets an address that edition 10's dialog hides.
    exec(QStringLiteral("UPDATE company SET ZIPCODE='1000005',AREA='東京都',CITY='千代田区',"
                        "TEL='03-1-2' WHERE ID=2"));
    useEdition(10);
    mPanel->list()->selectIndex(1);
    withEditor([&] { mPanel->editSelected(); },
               [&] {
                   // Edition 10's dialog is 250 pixels high.
                   EXPECT_EQ(mEditor->height(), 250);
                   field("tagkey1")->setText(QStringLiteral("00120"));
                   field("tagkey2")->setText(QStringLiteral("3"));
                   field("tagkey3")->setText(QStringLiteral("4567'8"));
                   click("SaveButton");
               });
    // The hidden address fields keep their stored values, the three tagkey fields go to tagchr1 to
    // tagchr3, and the quote is stored as typed.
    EXPECT_EQ(senderRow("2"),
              QStringLiteral("会社名2;1000005;東京都;千代田区;;;03-1-2;00120;3;4567'8;"));
}

// The first postal-code field takes a whole code, typed or pasted, and splits
// it into both fields, ready for the lookup in the second.
TEST_F(SenderManagement, AWholeCodeInTheFirstFieldIsSplitIntoBoth)
{
    writeZipTable(mFolders.zipDbPath(), sampleZipRows());
    struct Case
    {
        const char *text;
        bool pasted;
    };
    // Hyphen, postal mark, full-width digits and spaces are all accepted, whether typed or pasted.
    const Case cases[] = {{"100-0005", false},
                          {"1000005", false},
                          {"〒100-0005", true},
                          {"１００－０００５", true},
                          {"〒 １０００００５", false}};
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        field("y_yubin1")->clear();
        // Each case clears the first field and city and presets the second field, so every split
        // and lookup is seen on its own and the split must overwrite 9999.
        field("y_yubin2")->setText(QStringLiteral("9999"));
        field("city")->clear();
        if (c.pasted) {
            QApplication::clipboard()->setText(text);
            field("y_yubin1")->setFocus();
            field("y_yubin1")->paste();
        } else {
            typeText(field("y_yubin1"), text);
        }
        EXPECT_EQ(field("y_yubin1")->text(), QStringLiteral("100")) << c.text;
        EXPECT_EQ(field("y_yubin2")->text(), QStringLiteral("0005")) << c.text;
        // Focus moves to the second field, where Return runs the lookup.
        EXPECT_EQ(mEditor->focusWidget(), field("y_yubin2")) << c.text;
        pressKey(field("y_yubin2"), Qt::Key_Return);
        EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区")) << c.text;
    }
    // None of the five forms raised a message.
    EXPECT_TRUE(mDialogs.shown().isEmpty());

    // A first part alone goes on as before; more than that must make seven digits.
    field("y_yubin2")->clear();
    for (const char *firstPart : {"100", "〒100", "100-"}) {
        field("y_yubin1")->setText(QString::fromUtf8(firstPart));
        // Three digits, alone or with a mark or trailing hyphen, pass on Tab silently.
        pressKey(field("y_yubin1"), Qt::Key_Tab);
    }
    EXPECT_TRUE(mDialogs.shown().isEmpty());
    field("y_yubin1")->clear();
    // Four digits are more than a first part but not seven. Tab therefore shows the message, keeps
    // the text and keeps the focus.
    typeText(field("y_yubin1"), QStringLiteral("1234"));
    pressKey(field("y_yubin1"), Qt::Key_Tab);
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList{QStringLiteral("郵便番号は7桁の数字で入力してください。\r\n1234")});
    EXPECT_EQ(field("y_yubin1")->text(), QStringLiteral("1234"));
    EXPECT_EQ(mEditor->focusWidget(), field("y_yubin1"));
}

TEST_F(SenderManagement, PostalCodeFillsTheAddress)
{
    writeZipTable(mFolders.zipDbPath(), sampleZipRows());
    field("y_yubin1")->setText(QStringLiteral("100"));
    field("y_yubin2")->setText(QStringLiteral("0005"));
    // Return or Enter in the second field runs the lookup.
    pressKey(field("y_yubin2"), Qt::Key_Return);
    EXPECT_EQ(editorChild<QComboBox>("area")->currentText(), QStringLiteral("東京都"));
    EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区"));
    EXPECT_EQ(field("location")->text(), QStringLiteral("丸の内"));

    field("y_yubin2")->setText(QStringLiteral("0009"));
    pressKey(field("y_yubin2"), Qt::Key_Enter);
    // A code absent from the sample table clears area and city.
    EXPECT_EQ(editorChild<QComboBox>("area")->currentIndex(), -1);
    EXPECT_EQ(field("city")->text(), QString());

    // Full-width digits are the same code; a code short of seven digits is refused.
    field("y_yubin1")->setText(QStringLiteral("１００"));
    field("y_yubin2")->setText(QStringLiteral("０００５"));
    pressKey(field("y_yubin2"), Qt::Key_Return);
    // Full-width digits are turned into half-width before the lookup.
    EXPECT_EQ(field("y_yubin2")->text(), QStringLiteral("0005"));
    EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区"));
    field("y_yubin2")->setText(QStringLiteral("000"));
    pressKey(field("y_yubin2"), Qt::Key_Return);
    // The message shows the refused code joined with a hyphen, and the address from the previous
    // lookup stays.
    EXPECT_EQ(mDialogs.shownTexts().last(),
              QStringLiteral("郵便番号は7桁の数字で入力してください。\r\n100-000"));
    EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区"));
    field("y_yubin1")->setText(QStringLiteral("100"));
    field("y_yubin2")->setText(QStringLiteral("0009"));

    // The guide opens with the typed code and fills from the row chosen there.
    field("y_yubin1")->setText(QStringLiteral("190"));
    field("y_yubin2")->setText(QStringLiteral("0100"));
    field("building")->setText(QStringLiteral("本館"));
    // searchZipCode runs the guide modally; this timer works the guide inside its event loop.
    QTimer::singleShot(0, mGuide.get(), [&] {
        // The guide opens with both parts joined into seven digits.
        EXPECT_EQ(mGuide->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
                  QStringLiteral("1900100"));
        mGuide->search();
        auto *grid = mGuide->findChild<QTableView *>(QStringLiteral("StringGrid1"));
        EXPECT_EQ(grid->model()->rowCount(), 2);
        // Double-clicking the second result fills the editor. reject only runs if that did not
        // already close the guide.
        doubleClickIndex(grid, grid->model()->index(1, 2));
        if (mGuide->isVisible()) {
            mGuide->reject();
        }
    });
    mEditor->searchZipCode();
    const QStringList filled = {field("y_yubin1")->text(),
                                field("y_yubin2")->text(),
                                editorChild<QComboBox>("area")->currentText(),
                                field("city")->text(),
                                field("location")->text(),
                                field("building")->text()};
    // The chosen row sets area and city and empties location and building, including the building
    // typed earlier.
    EXPECT_EQ(filled, (QStringList{"190", "0100", "東京都", "西多摩郡日の出町", "", ""}));
}

// Tab out of the code, or a click elsewhere, fills an address still empty and
// leaves a typed one alone.
TEST_F(SenderManagement, LeavingAWholeCodeFillsAnEmptyAddress)
{
    writeZipTable(mFolders.zipDbPath(), sampleZipRows());
    field("y_yubin1")->setText(QStringLiteral("100"));
    field("y_yubin2")->setText(QStringLiteral("0005"));
    field("y_yubin2")->setFocus();
    // A Tab-reason focus-out on the second field fills the empty address.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field("y_yubin2"), &leave);
    EXPECT_EQ(editorChild<QComboBox>("area")->currentText(), QStringLiteral("東京都"));
    EXPECT_EQ(field("city")->text(), QStringLiteral("千代田区"));
    EXPECT_EQ(field("location")->text(), QStringLiteral("丸の内"));

    // With city already typed, leaving with another code changes nothing and shows no message.
    field("city")->setText(QStringLiteral("港区"));
    field("y_yubin2")->setText(QStringLiteral("0009"));
    QApplication::sendEvent(field("y_yubin2"), &leave);
    EXPECT_EQ(field("city")->text(), QStringLiteral("港区"));
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

TEST_F(SenderManagement, PickerCopiesTheListAndReturnsTheChoice)
{
    SenderPickerDialog picker;
    // The picker copies the panel's rows; nothing is selected until a click.
    picker.setSenders(*mPanel->list());
    picker.setGroupCaption(QStringLiteral("ご依頼主"));
    picker.setHeading(QStringLiteral("ご依頼主検索"));
    EXPECT_EQ(itemTexts(picker.list()), itemTexts(mPanel->list()));
    EXPECT_EQ(picker.findChild<QGroupBox *>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("ご依頼主"));
    EXPECT_EQ(picker.selectedId(), QString());

    picker.show();
    QApplication::processEvents();
    clickIndex(picker.list(), picker.list()->model()->index(1, 0));
    EXPECT_EQ(picker.selectedId(), QStringLiteral("2"));
    EXPECT_EQ(picker.selectedName(), QStringLiteral("会社名2"));

    // Clear empties the selection without closing the picker, and Run then accepts.
    picker.findChild<QPushButton *>(QStringLiteral("ClearButton"))->click();
    EXPECT_EQ(picker.selectedId(), QString());
    EXPECT_TRUE(picker.isVisible());
    picker.findChild<QPushButton *>(QStringLiteral("RunButton"))->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

} // namespace
