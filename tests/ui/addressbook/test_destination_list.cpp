/*
 * Exercises the destination list panel and the item-change command against an address book fixture
 * that holds 300 generated destinations plus whatever a test adds. Helpers read the view's model
 * directly, taking each row's destination ID from Qt::UserRole of column 0 and its tick from
 * Qt::CheckStateRole. They drive the view with synthesized presses and releases on rows, check
 * indicators and header sections. Ticks live in Session::checkedIds apart from which rows are
 * listed, so tests compare that list with what the model shows. ScriptedDialogs records every
 * question and returns queued answers, and modal dialogs are worked from a zero-delay timer that
 * fires inside their event loop.
 */
#include "core/addressbook/AddressBookFixture.h"

#include "addressbook/DestinationListPanel.h"
#include "addressbook/ItemChangeCommand.h"
#include "addressbook/ItemSelectDialog.h"
#include "addressbook/PhraseListDialog.h"
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "support/ViewInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Number of destinations the fixture generates. Tests rely on generated IDs running from 1 in list
// order, so row 4 holds ID 5 and row 20 holds ID 21.
constexpr int Generated = 300;

class DestinationListTest : public ::testing::Test
{
protected:
    // Members initialize in declaration order, so mFixture and mDialogs exist before mSession
    // reads the fixture's folder. The default edition code is 20, and the generated rows are added
    // only after the session is built.
    explicit DestinationListTest(int edition = 20)
        : mSession(Editions::byCode(edition), foldersOf(mFixture), mDialogs)
    {
        mFixture.fill(Generated);
    }

    // Only the database folder is set; every other folder keeps AppFolders' defaults.
    static AppFolders foldersOf(const AddressBookFixture &fixture)
    {
        AppFolders folders;
        folders.database = fixture.folder();
        return folders;
    }

    // Builds and shows the panel, collecting what it asks the window to compose.
    DestinationListPanel &panel()
    {
        // Built lazily, so a test can add fixture rows before the first customerRead and see them
        // listed. Rows added later need another customerRead.
        if (!mPanel) {
            mPanel = std::make_unique<DestinationListPanel>(mSession);
            // Every compose request is appended in order, with an empty string when there is
            // nothing to compose.
            QObject::connect(mPanel.get(), &DestinationListPanel::composeRequested,
                             [this](const QString &id) { composed.append(id); });
            // The fixed size and show give the view real geometry, so the coordinates the click
            // helpers compute land inside a shown viewport.
            mPanel->resize(800, 600);
            mPanel->show();
            mPanel->customerRead();
        }
        return *mPanel;
    }

    QTreeView *list() { return panel().list(); }
    QAbstractItemModel *model() { return list()->model(); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole)
    {
        return model()->index(row, column).data(role);
    }

    // IDs in display order, so the result reflects the current sort, search text and sender
    // filter.
    QList<int> listedIds()
    {
        QList<int> ids;
        for (int i = 0; i < model()->rowCount(); ++i)
            ids.append(cell(i, 0, Qt::UserRole).toInt());
        return ids;
    }

    // Only ticks on listed rows. Ticks hidden by a search stay in mSession.checkedIds but are not
    // returned here.
    QList<int> checkedListedIds()
    {
        QList<int> ids;
        for (int i = 0; i < model()->rowCount(); ++i) {
            if (cell(i, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
                ids.append(cell(i, 0, Qt::UserRole).toInt());
        }
        return ids;
    }

    // Ticks through the model's setData rather than the mouse; an ID that is not listed is left
    // untouched.
    void tick(int id, bool checked = true)
    {
        for (int i = 0; i < model()->rowCount(); ++i) {
            if (cell(i, 0, Qt::UserRole).toInt() == id)
                model()->setData(model()->index(i, 0), checked ? Qt::Checked : Qt::Unchecked,
                                 Qt::CheckStateRole);
        }
    }

    // Return in the field runs the search; empty text lists everything again.
    void search(const QString &text)
    {
        panel().searchField()->setText(text);
        pressKey(panel().searchField(), Qt::Key_Return);
    }

    void clickRow(int row)
    {
        // Scrolls first, since a row far down the list has no visible rect to click until it is in
        // view.
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        clickIndex(list(), index);
    }

    // A click on the row's check box, where the style draws it.
    void clickCheckBox(int row)
    {
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        // The option matches a checkable item in this row, so the style returns the indicator's
        // rect inside the row rather than the whole row, and the click ticks instead of only
        // selecting.
        QStyleOptionViewItem option;
        option.initFrom(list());
        option.rect = list()->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            list()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list());
        const QPointF at = box.center();
        // The press carries LeftButton in its buttons and the release carries none, as for a real
        // click; both go straight to the viewport.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list()->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(list()->viewport(), &event);
        }
    }

    void clickHeading(int column)
    {
        QHeaderView *header = list()->header();
        // Middle of the section in header viewport coordinates; sectionViewportPosition already
        // accounts for horizontal scrolling.
        const QPointF at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
    }

    // Declared before mSession, whose constructor reads the fixture's folder.
    AddressBookFixture mFixture;
    ScriptedDialogs mDialogs;
    Session mSession;
    std::unique_ptr<DestinationListPanel> mPanel;
    // IDs the panel asked to compose, as strings.
    QStringList composed;
};

// Added after the 300 generated rows, the new destination sits at row Generated. The name column
// joins the two name parts, and the address column joins prefecture, city, street and building
// without separators.
TEST_F(DestinationListTest, ListsTheAddressBookWithItsColumns)
{
    const int id = mFixture.add({"O'Hara", "商店", "5557000", "大阪府", "大阪市北区", "梅田1-1",
                                 "梅田ビル3F", "06-1234-5678"});
    ASSERT_EQ(model()->rowCount(), Generated + 1);
    QStringList headings;
    for (int column = 0; column < model()->columnCount(); ++column)
        headings.append(model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headings, QStringList({"お名前", "郵便番号", "住所", "電話番号"}));

    EXPECT_EQ(cell(Generated, 0), QStringLiteral("O'Hara商店"));
    EXPECT_EQ(cell(Generated, 1), QStringLiteral("5557000"));
    EXPECT_EQ(cell(Generated, 2), QStringLiteral("大阪府大阪市北区梅田1-1梅田ビル3F"));
    EXPECT_EQ(cell(Generated, 3), QStringLiteral("06-1234-5678"));
    EXPECT_EQ(cell(Generated, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // One click both selects the row and composes it, once.
    clickRow(Generated);
    EXPECT_EQ(panel().selectedDestinationId(), id);
    EXPECT_THAT(composed, ElementsAre(QString::number(id)));
}

// A quote and a percent sign are matched literally. The quote raises no error dialog, and "%"
// lists only the destination whose name contains it rather than every row.
TEST_F(DestinationListTest, SearchFromTheFieldAndTheButtonMatchesTheTextAsTyped)
{
    const int ohara = mFixture.add({"O'Hara", "", "", "", "", "", "", ""});
    const int juice = mFixture.add({"100%果汁", "", "", "", "", "", "", ""});
    panel();

    search(QStringLiteral("O'Hara"));
    EXPECT_THAT(listedIds(), ElementsAre(ohara));
    EXPECT_TRUE(mDialogs.shown().isEmpty());

    panel().searchField()->setText(QStringLiteral("%"));
    // Button3 runs the same search as Return, without a key press.
    panel().findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    EXPECT_THAT(listedIds(), ElementsAre(juice));

    // Generated names containing 顧客01 belong to IDs 10 to 19.
    search(QStringLiteral("顧客01"));
    EXPECT_THAT(listedIds(), ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));

    search(QString());
    // Generated plus the two added destinations.
    EXPECT_EQ(listedIds().size(), Generated + 2);
}

TEST_F(DestinationListTest, TicksKeepTheirOrderAndOutliveASearch)
{
    // checkedIds keeps tick order. Ticking 6, 3 and 10, unticking 3 leaves 6, 10, and ticking 3
    // again appends it, giving 6, 10, 3.
    tick(6);
    tick(3);
    tick(10);
    tick(3, false);
    tick(3);
    EXPECT_THAT(mSession.checkedIds, ElementsAre(6, 10, 3));

    // 顧客00 lists IDs 1 to 9, so of the ticks only 3 and 6 show, in list order, while the session
    // keeps all three in tick order.
    search(QStringLiteral("顧客00"));
    EXPECT_THAT(checkedListedIds(), ElementsAre(3, 6));
    EXPECT_THAT(mSession.checkedIds, ElementsAre(6, 10, 3));

    search(QString());
    EXPECT_THAT(checkedListedIds(), ElementsAre(3, 6, 10));

    // "Checked only" ignores the search text.
    panel().searchField()->setText(QStringLiteral("顧客2"));
    panel().checkedOnlyBox()->click();
    EXPECT_THAT(listedIds(), ElementsAre(3, 6, 10));

    // With no ticks left and checked-only still on, a re-read lists nothing.
    mSession.checkedIds.clear();
    panel().customerRead();
    EXPECT_TRUE(listedIds().isEmpty());
}

TEST_F(DestinationListTest, TicksByMouseAndKeyboardAreBooked)
{
    // Rows 20 and 4 hold IDs 21 and 5, booked in click order.
    clickCheckBox(20);
    clickCheckBox(4);
    EXPECT_THAT(mSession.checkedIds, ElementsAre(21, 5));
    // Selecting row 20 and pressing Space toggles its tick off.
    clickRow(20);
    pressKey(list(), Qt::Key_Space);
    EXPECT_THAT(mSession.checkedIds, ElementsAre(5));
    EXPECT_THAT(checkedListedIds(), ElementsAre(5));
}

TEST_F(DestinationListTest, SelectAllAndCancelAllTouchOnlyListedDestinations)
{
    tick(250);
    search(QStringLiteral("顧客01"));
    tick(12);

    // selectAll keeps the existing ticks first (250, then 12) and appends the listed unticked IDs
    // in list order.
    panel().selectAll();
    EXPECT_THAT(mSession.checkedIds, ElementsAre(250, 12, 10, 11, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_EQ(checkedListedIds(), listedIds());
    EXPECT_EQ(listedIds().size(), 10);

    // cancelAll removes only listed ticks, so 250, hidden by the search, survives.
    panel().cancelAll();
    EXPECT_THAT(mSession.checkedIds, ElementsAre(250));
    EXPECT_TRUE(checkedListedIds().isEmpty());
}

TEST_F(DestinationListTest, HeadingClicksSortBothWaysAndTheSortOutlivesARebuild)
{
    // sortState is the column plus one, negated when descending: heading 3 gives 4, then -4.
    clickRow(4);
    const int selected = panel().selectedDestinationId();
    ASSERT_EQ(selected, 5);

    clickHeading(3);
    EXPECT_EQ(panel().sortState(), 4);
    EXPECT_EQ(listedIds().first(), 1);
    clickHeading(3);
    EXPECT_EQ(panel().sortState(), -4);
    EXPECT_EQ(listedIds().first(), Generated);
    EXPECT_EQ(listedIds().last(), 1);
    // The selection follows destination 5 through the re-sort. Descending over 300 rows puts it at
    // index 300 - 5 = 295.
    EXPECT_EQ(panel().selectedDestinationId(), selected);
    EXPECT_EQ(panel().selectedIndex(), Generated - 5);

    clickHeading(0);
    EXPECT_EQ(panel().sortState(), 1);
    // The ascending name sort from the first click carries into the search, and a second click on
    // the same heading turns it descending.
    search(QStringLiteral("顧客29"));
    clickHeading(0);
    EXPECT_THAT(listedIds(), ElementsAre(299, 298, 297, 296, 295, 294, 293, 292, 291, 290));
    // A re-read keeps the descending sort.
    panel().customerRead();
    EXPECT_EQ(listedIds().first(), 299);
}

TEST_F(DestinationListTest, DeleteAsksFirstAndDeletesOnlyListedTicks)
{
    // Member-item rows for destinations 4 and 8, so the delete runs with related rows present.
    mFixture.addMemberItem(4, 20, 1);
    mFixture.addMemberItem(8, 20, 1);
    tick(250);
    tick(8);
    tick(4);
    search(QStringLiteral("顧客00"));

    // A false answer to the ok/cancel question leaves all nine listed rows.
    mDialogs.queueAnswer(false);
    panel().deleteChecked();
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown().first().kind, QStringLiteral("okcancel"));
    EXPECT_EQ(mDialogs.shown().first().text,
              QStringLiteral("チェックを入れたお届け先を削除していいですか？"));
    EXPECT_EQ(listedIds().size(), 9);

    mDialogs.queueAnswer(true);
    // Only ticked rows that are also listed go. 4 and 8 are deleted, while 250 stays ticked and in
    // the book.
    panel().deleteChecked();
    EXPECT_THAT(listedIds(), ElementsAre(1, 2, 3, 5, 6, 7, 9));
    EXPECT_THAT(mSession.checkedIds, ElementsAre(250));
    EXPECT_EQ(mFixture.memberItemCount(), 2);

    search(QString());
    // Generated minus the two deleted destinations.
    EXPECT_EQ(listedIds().size(), Generated - 2);
    EXPECT_THAT(checkedListedIds(), ElementsAre(250));
}

// Each case uses its own Session and dialogs with nothing ticked. The question is still asked, and
// its wording depends on the edition code.
TEST_F(DestinationListTest, DeleteQuestionNamesTheEditionsDestinations)
{
    const struct
    {
        int edition;
        const char *question;
    } cases[] = {{10, "チェックを入れたご依頼人を削除していいですか？"},
                 {50, "チェックを入れたお届け先を削除していいですか？"},
                 {60, "チェックを入れたお届け先を削除していいですか？"}};
    for (const auto &c : cases) {
        ScriptedDialogs dialogs;
        Session session(Editions::byCode(c.edition), foldersOf(mFixture), dialogs);
        DestinationListPanel(session).deleteChecked();
        EXPECT_EQ(dialogs.shownTexts(), QStringList({QString::fromUtf8(c.question)}))
            << "edition " << c.edition;
    }
}

TEST_F(DestinationListTest, SenderFilterTakesAPlainValueOrThePickersAnswer)
{
    // Member items link destinations 3 and 7 to companyID 2 and destination 9 to 3. The filter
    // matches on that value whatever the kind.
    mFixture.addMemberItem(3, 20, 2);
    mFixture.addMemberItem(7, 10, 2);
    mFixture.addMemberItem(9, 20, 3);
    QStringList names;
    QObject::connect(&panel(), &DestinationListPanel::senderFilterChanged,
                     [&names](const QString &name) { names.append(name); });

    panel().setSenderFilter(2, QStringLiteral("会社名2"));
    EXPECT_THAT(listedIds(), ElementsAre(3, 7));

    QStringList headings;
    std::optional<DestinationListPanel::SenderChoice> answer;
    // The picker receives the button's caption as its heading; returning no value is a cancel.
    panel().setSenderPicker([&](const QString &heading) {
        headings.append(heading);
        return answer;
    });
    auto *button = panel().findChild<QPushButton *>(QStringLiteral("Button5"));
    button->setText(QStringLiteral("ご依頼主検索"));
    button->click(); // cancelled: nothing changes
    EXPECT_THAT(listedIds(), ElementsAre(3, 7));

    answer = DestinationListPanel::SenderChoice{3, QStringLiteral("会社名3")};
    button->click();
    EXPECT_THAT(listedIds(), ElementsAre(9));
    EXPECT_EQ(panel().senderFilterId(), 3);

    // A default SenderChoice clears the filter. This shows as senderFilterId -1 with every
    // generated destination listed.
    answer = DestinationListPanel::SenderChoice{};
    button->click();
    EXPECT_EQ(listedIds().size(), Generated);
    EXPECT_EQ(panel().senderFilterId(), -1);

    EXPECT_THAT(headings, ElementsAre("ご依頼主検索", "ご依頼主検索", "ご依頼主検索"));
    // senderFilterChanged fires on each set or clear, with an empty name on clear, and not on a
    // cancel.
    EXPECT_THAT(names, ElementsAre("会社名2", "会社名3", ""));
}

TEST_F(DestinationListTest, PageActivationKeepsOrChoosesTheSelectionAndComposesIt)
{
    // With nothing selected, activation selects row 0 and composes ID 1. With row 41 selected it
    // keeps that row and composes ID 42 again, after the click's own compose.
    panel().activatePage();
    EXPECT_EQ(panel().selectedIndex(), 0);
    clickRow(41);
    panel().activatePage();
    EXPECT_EQ(panel().selectedIndex(), 41);
    EXPECT_THAT(composed, ElementsAre("1", "42", "42"));

    composed.clear();
    // Checked-only with no ticks empties the list, so activation composes an empty ID.
    panel().checkedOnlyBox()->click();
    panel().activatePage();
    EXPECT_THAT(composed, ElementsAre(""));
}

TEST_F(DestinationListTest, EditingComposesTheDestinationAsSavedOrWithoutOneWhenDeleted)
{
    enum class Outcome { Cancel, Save, Delete } outcome = Outcome::Cancel;
    QList<int> opened;
    // The opener records each ID. On save it re-reads the list, and on delete it first removes the
    // address row and then re-reads.
    panel().setDestinationOpener([&](int id) {
        opened.append(id);
        if (outcome == Outcome::Delete)
            SQLiteDatabase(mFixture.addressDb)
                .execSQL(QStringLiteral("DELETE FROM address WHERE ID=?"), {id});
        if (outcome != Outcome::Cancel)
            panel().customerRead();
    });
    int dropped = 0;
    QObject::connect(&panel(), &DestinationListPanel::selectionDropped, [&] { ++dropped; });
    panel().editSelected(); // nothing selected
    // Without a selection, editSelected neither opens anything nor shows a message, as the single
    // dialog text checked later confirms.
    EXPECT_TRUE(opened.isEmpty());

    // The preview's edit command and the list's edit the same way.
    for (const auto edit : {&DestinationListPanel::editSelected,
                            &DestinationListPanel::editSelectedFromPreview}) {
        // Each way keeps the selection at row 7 and composes ID 8 exactly once, for both edit
        // routes.
        for (const Outcome way : {Outcome::Cancel, Outcome::Save}) {
            outcome = way;
            clickRow(7);
            composed.clear();
            (panel().*edit)();
            EXPECT_EQ(panel().selectedIndex(), 7);
            EXPECT_THAT(composed, ElementsAre("8"));
        }
    }
    EXPECT_EQ(dropped, 0);

    outcome = Outcome::Delete;
    composed.clear();
    // Deleting the edited destination drops the selection to -1, composes an empty ID and emits
    // selectionDropped once.
    panel().editSelectedFromPreview();
    EXPECT_EQ(panel().selectedIndex(), -1);
    EXPECT_THAT(composed, ElementsAre(""));
    EXPECT_EQ(dropped, 1);
    // Four cancel-or-save runs plus the delete, all on ID 8.
    EXPECT_THAT(opened, ElementsAre(8, 8, 8, 8, 8));

    // Unlike editSelected, the preview's edit tells the user to choose a destination when none is
    // selected.
    panel().editSelectedFromPreview();
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList({"左のリストから編集したい宛先を選択してください。"}));

    // A new destination opens with ID -1.
    panel().newDestination();
    EXPECT_EQ(opened.last(), -1);
}

// The replacement of item settings over the ticked destinations.
class ItemChangeTest : public DestinationListTest
{
protected:
    // The base is constructed first, so panel() is usable here. mPhrases, mItemSelect and mCommand
    // are built in declaration order, each taking the one before, and the dialog gets edition code
    // 20.
    ItemChangeTest()
        : mPhrases(mDialogs, mFixture.membersDb)
        , mItemSelect(20, mPhrases)
        , mCommand(mSession, panel(), mItemSelect)
    {}

    template <typename T> T *child(const char *name)
    {
        return mItemSelect.findChild<T *>(QString::fromLatin1(name));
    }

    // Runs the command; act works the open dialog, which is then closed with
    // "実　行" when still open.
    void runCommand(const QString &fixedCaption, const std::function<void()> &act)
    {
        // run opens the dialog modally. This timer fires inside its event loop, works it, and
        // clicks Button3 so run can return. When run refuses before opening, act never runs during
        // the call.
        QTimer::singleShot(0, &mItemSelect, [&] {
            act();
            if (mItemSelect.isVisible())
                child<QPushButton>("Button3")->click();
        });
        // Rows written in the tests below carry companyID 2, the value passed here.
        mCommand.run(fixedCaption, QStringLiteral("2"));
    }

    // Kind-20 rows ordered by user ID, each value followed by ';' and NULL read as empty.
    QStringList settings()
    {
        QStringList rows;
        dbQuery(rows, mFixture.membersDb,
                QStringLiteral("SELECT userid,companyID,itemname1,timeselect FROM memberitem "
                               "WHERE kind=20 ORDER BY userid"));
        return rows;
    }

    PhraseListDialog mPhrases;
    ItemSelectDialog mItemSelect;
    ItemChangeCommand mCommand;
};

// A non-empty fixed caption is refused first; an empty one with no ticks is refused for lack of
// ticks. Neither opens the dialog or writes a row.
TEST_F(ItemChangeTest, IsRefusedWithFixedItemsOrWithoutTicks)
{
    bool opened = false;
    runCommand(QStringLiteral("ご依頼主・品名を固定する"), [&] { opened = true; });
    runCommand(QString(), [&] { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(mDialogs.shownTexts(),
              (QStringList{"この機能を使う場合、ご依頼主・品名を固定するるのチェックをはずしてく"
                           "ださい。",
                           "お届け先にチェックを入れてください"}));
    EXPECT_TRUE(settings().isEmpty());
}

TEST_F(ItemChangeTest, ReplacesTheTickedGroupsOfTheTickedDestinationsTheListShows)
{
    mFixture.addMemberItem(5, 20, 1);
    tick(5);
    tick(12);
    tick(40);
    search(QStringLiteral("顧客01")); // 10 to 19: 5 and 40 stay ticked but are not listed
    EXPECT_THAT(checkedListedIds(), ElementsAre(12));

    runCommand(QString(), [&] {
        EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("品名・配達希望日・時間帯編集"));
        EXPECT_TRUE(child<QWidget>("CheckKingaku")->isHidden());
        child<QCheckBox>("Checkitem")->click();
        child<QLineEdit>("z_goods1")->setText(QStringLiteral("みかん"));
        // The time slot is chosen but its box stays unticked.
        child<QComboBox>("timeSelect")->setCurrentIndex(1);
    });
    // Only 12 is written: its row gets companyID 2 and the item, and the chosen but unticked time
    // slot is not applied. Destination 5's existing row stays as it was, and the ticks are
    // untouched.
    EXPECT_EQ(settings(), (QStringList{"5;1;;;", "12;2;みかん;;"}));
    EXPECT_THAT(mSession.checkedIds, ElementsAre(5, 12, 40));

    // With the search cleared the ticked destinations are all walked, in list order.
    search(QString());
    runCommand(QString(), [&] {
        child<QCheckBox>("Checkitem")->click(); // the dialog keeps its last values
        child<QCheckBox>("Checktime")->click();
    });
    // All three ticks are written. Clicking Checkitem again unticks it, so items are left alone,
    // while Checktime applies the slot still chosen from the last run.
    EXPECT_EQ(settings(), (QStringList{"5;2;;午前中;", "12;2;みかん;午前中;", "40;2;;午前中;"}));

    // The empty entry takes the time slot off again.
    runCommand(QString(), [&] {
        EXPECT_EQ(child<QComboBox>("timeSelect")->itemText(0), QString());
        child<QComboBox>("timeSelect")->setCurrentIndex(0);
    });
    // Checktime stays ticked from the last run, so the empty first entry clears the slot for all
    // three.
    EXPECT_EQ(settings(), (QStringList{"5;2;;;", "12;2;みかん;;", "40;2;;;"}));
}

// Every edition whose papers collect cash offers the amount, under its name.
TEST(ItemSelectEditions, OfferTheAmountWhereThePaperCollectsIt)
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString members = dir.filePath(QStringLiteral("members.db3"));
    // A fresh members database in a temporary folder backs the phrase list.
    createMembersDb(members);
    PhraseListDialog phrases(dialogs, members);
    const struct
    {
        int edition;
        const char *amountCaption; // empty: no amount
    } cases[] = {{10, "金 額"}, {20, ""}, {30, "代金引換額"},
                 {40, ""},      {50, ""}, {60, "代金引換額"}};
    for (const auto &c : cases) {
        ItemSelectDialog dialog(c.edition, phrases);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("CheckKingaku"));
        // An empty caption marks an edition with no amount box.
        const bool offered = *c.amountCaption != 0;
        EXPECT_EQ(!box->isHidden(), offered) << c.edition;
        if (!offered)
            continue;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.amountCaption)) << c.edition;
        box->click();
        dialog.findChild<QLineEdit *>(QStringLiteral("z_kingaku"))->setText(QStringLiteral("4500"));
        // Ticking the box and typing an amount puts that text into the replacement.
        EXPECT_EQ(dialog.replacement().amount, std::optional<QString>(QStringLiteral("4500")))
            << c.edition;
    }
}

} // namespace
