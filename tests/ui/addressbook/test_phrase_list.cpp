/*
 * Tests the phrase list dialog against a fresh members database. Its grid shows each items row as
 * ID and phrase, and the add and change buttons ask for text through the dialogs object and write
 * it to the table. Delete asks for confirmation first, and a double-click accepts the dialog with
 * that row's phrase. InputRecordingDialogs also keeps the initial text of each input box, showing
 * which phrase a change starts from.
 */
#include "support/ViewInput.h"

#include "addressbook/PhraseListDialog.h"
#include "app/ScriptedDialogs.h"
#include "store/DatabaseSchema.h"
#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Also records the text each input box was opened with.
class InputRecordingDialogs : public ScriptedDialogs
{
public:
    // Records before delegating, so queued answers still come from ScriptedDialogs.
    std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                     const QString &initial) override
    {
        initials.append(initial);
        return ScriptedDialogs::inputText(caption, prompt, initial);
    }
    QStringList initials;
};

class PhraseList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog's window title is checked against this display name.
        QApplication::setApplicationDisplayName(QStringLiteral("送り状印刷ソフト・ドレイモ版"));
        createMembersDb(db());
    }
    QString db() const { return mDir.filePath(QStringLiteral("membersXe2.db3")); }
    QTableWidget *grid() const
    {
        return mList.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    }
    void click(const char *button)
    {
        mList.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
    // On a fresh table the phrases get IDs 1, 2 and onward in the given order.
    void addPhrases(const QStringList &phrases)
    {
        for (const QString &phrase : phrases) {
            dbExec(mDialogs, db(), QStringLiteral("INSERT INTO items(namae) VALUES(?)"), {phrase});
        }
    }
    void show()
    {
        mList.show();
        QApplication::processEvents();
    }
    void selectRow(int row) { grid()->setCurrentCell(row, 0); }
    // Each grid row as "ID phrase".
    QStringList gridRows() const
    {
        QStringList rows;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            const QTableWidgetItem *id = grid()->item(row, 0);
            const QTableWidgetItem *phrase = grid()->item(row, 1);
            // A missing cell reads as empty, so a blank row reads as a single space.
            rows.append((id ? id->text() : QString()) + u' ' +
                        (phrase ? phrase->text() : QString()));
        }
        return rows;
    }
    // The middle column is 1 only for NULL, so an empty phrase stored as text reads 0 and stays
    // distinct from a missing one.
    QStringList stored() const
    {
        QStringList rows;
        dbQuery(rows, db(),
                QStringLiteral("SELECT ID, namae IS NULL, namae FROM items ORDER BY ID"));
        return rows;
    }

    QTemporaryDir mDir;
    InputRecordingDialogs mDialogs;
    // Built from db(), which needs mDir, declared above it.
    PhraseListDialog mList{mDialogs, db()};
};

TEST_F(PhraseList, ShowsTheListUnderTheEditionsHeading)
{
    addPhrases({"りんご", "O'Hara;本店"});
    mList.setHeading(QStringLiteral("品名リスト"));
    show();
    EXPECT_EQ(mList.windowTitle(), QStringLiteral("送り状印刷ソフト・ドレイモ版"));
    EXPECT_EQ(mList.findChild<QLabel *>(QStringLiteral("Label4"))->text(),
              QStringLiteral("品名リスト"));
    EXPECT_EQ(gridRows(), (QStringList{"1 りんご", "2 O'Hara;本店"}));
}

TEST_F(PhraseList, EmptyListShowsOneBlankRowThatADoubleClickReturns)
{
    // An empty table still shows one blank row, and double-clicking it accepts with an empty
    // phrase.
    show();
    EXPECT_EQ(gridRows(), QStringList{" "});
    doubleClickIndex(grid(), grid()->model()->index(0, 1));
    EXPECT_EQ(mList.result(), QDialog::Accepted);
    EXPECT_EQ(mList.selectedPhrase(), QString());
}

TEST_F(PhraseList, DoubleClickReturnsTheRowsPhraseAndCancelReturnsNothing)
{
    addPhrases({"りんご", "みかん"});
    show();
    doubleClickIndex(grid(), grid()->model()->index(1, 0));
    EXPECT_EQ(mList.result(), QDialog::Accepted);
    EXPECT_EQ(mList.selectedPhrase(), QStringLiteral("みかん"));
    // cell(0) holds the double-clicked row's ID column.
    EXPECT_EQ(mList.cell(0), QStringLiteral("2"));

    show();
    click("CancelButton");
    EXPECT_EQ(mList.result(), QDialog::Rejected);
    EXPECT_FALSE(mList.isVisible());
}

TEST_F(PhraseList, AddStoresTheTextAsTypedIncludingEmptyAndCancelAddsNothing)
{
    show();
    // Text is stored as typed, including the quote, the space and the empty string. The third
    // click has no queued answer and adds no row.
    for (const char *text : {"O'Hara 様", ""}) {
        mDialogs.queueAnswer(QString::fromUtf8(text));
        click("AddButton");
    }
    click("AddButton"); // unanswered: cancelled
    EXPECT_EQ(stored(), (QStringList{"1;0;O'Hara 様;", "2;0;;"}));
    EXPECT_EQ(gridRows(), (QStringList{"1 O'Hara 様", "2 "}));
    ASSERT_EQ(mDialogs.shown().size(), 3);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(mDialogs.shown()[0].heading, QStringLiteral("送り状印刷ソフト・ドレイモ版"));
    EXPECT_EQ(mDialogs.shown()[0].text, QStringLiteral("登録する文字列を入力してください。"));
}

TEST_F(PhraseList, ChangeByButtonOrShiftClickStartsFromTheSelectedPhrase)
{
    addPhrases({"りんご", "みかん;箱"});
    show();
    // The change button starts from the selected row's phrase, semicolon included.
    selectRow(1);
    mDialogs.queueAnswer(QStringLiteral("ぶどう"));
    click("ChangeButton");
    EXPECT_EQ(stored(), (QStringList{"1;0;りんご;", "2;0;ぶどう;"}));

    mDialogs.queueAnswer(QStringLiteral("なし"));
    // A Shift-click edits the clicked row directly, with no separate selection.
    clickIndex(grid(), grid()->model()->index(0, 1), Qt::ShiftModifier);
    EXPECT_EQ(stored(), (QStringList{"1;0;なし;", "2;0;ぶどう;"}));
    EXPECT_EQ(gridRows(), (QStringList{"1 なし", "2 ぶどう"}));

    clickIndex(grid(), grid()->model()->index(1, 1)); // no Shift: nothing to ask
    // Only the two changes opened an input box, each starting from the old phrase.
    EXPECT_EQ(mDialogs.initials, (QStringList{"みかん;箱", "りんご"}));
}

TEST_F(PhraseList, ChangeWithoutAPhraseAsksToChooseOneButAShiftClickStaysSilent)
{
    show();
    // On an empty grid a Shift-click asks nothing, while the button explains that a row must be
    // chosen.
    clickIndex(grid(), grid()->model()->index(0, 1), Qt::ShiftModifier);
    EXPECT_TRUE(mDialogs.shown().isEmpty());
    click("ChangeButton");
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("message"));
    EXPECT_EQ(mDialogs.shown()[0].heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown()[0].text, QStringLiteral("修正する行を選択してください。"));
}

TEST_F(PhraseList, DeleteAsksFirstAndRemovesOnlyOnOk)
{
    addPhrases({"りんご", "みかん"});
    show();
    selectRow(0);
    // The false answer keeps both rows; the true one removes the selected row.
    mDialogs.queueAnswer(false);
    click("DeleteButton");
    EXPECT_EQ(stored().size(), 2);
    mDialogs.queueAnswer(true);
    click("DeleteButton");
    EXPECT_EQ(stored(), QStringList{"2;0;みかん;"});
    EXPECT_EQ(gridRows(), QStringList{"2 みかん"});
    ASSERT_EQ(mDialogs.shown().size(), 2);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("okcancel"));
    EXPECT_EQ(mDialogs.shown()[0].heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown()[0].text, QStringLiteral("削除してもよろしいですか？"));
}

TEST_F(PhraseList, FailedDeleteShowsErrorThenItsOwnNotice)
{
    addPhrases({"りんご"});
    show();
    // Dropping the table makes the delete fail after the question. The database error is shown,
    // then the dialog's own notice under the 確認 heading.
    SQLiteDatabase(db()).execSQL(QStringLiteral("DROP TABLE items"));
    mDialogs.queueAnswer(true);
    click("DeleteButton");
    EXPECT_EQ(mDialogs.shownTexts(),
              (QStringList{"削除してもよろしいですか？", "ERROR", "削除に失敗しました"}));
    EXPECT_EQ(mDialogs.shown()[2].heading, QStringLiteral("確認"));
}

} // namespace
