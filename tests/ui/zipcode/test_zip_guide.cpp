/*
 * Drives ZipGuideDialog through its widgets inside a temporary folder. Each test writes or imports
 * the zip table, shows the guide, types text or presses keys, then checks the grid's codes, the
 * status texts, the chosen row's cells and the dialogs recorded by ScriptedDialogs. Showing the
 * guide while the database file is missing starts an import, so tests that need rows write the
 * table before calling show().
 */
#include "core/store/ZipTestTable.h"
#include "support/ViewInput.h"

#include "app/ScriptedDialogs.h"
#include "text/TextFile.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZipGuide : public ::testing::Test
{
protected:
    // The database path inside the temporary folder; the file exists only after a test writes the
    // table or an import succeeds.
    QString db() const { return mDir.filePath(QStringLiteral("zipcode.db3")); }
    QTableView *grid() const
    {
        // Looked up by object name, so the helper yields null if the dialog's child is named
        // differently.
        return mGuide.findChild<QTableView *>(QStringLiteral("StringGrid1"));
    }
    QLineEdit *edit() const { return mGuide.findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    // Writes the lines to list.csv and returns its path, to be queued as the answer to the guide's
    // file choice.
    QString list(const QStringList &lines) const
    {
        const QString path = mDir.filePath(QStringLiteral("list.csv"));
        TextFile::writeLines(path, lines);
        return path;
    }
    // Running pending events after showing lets the guide finish its show-time work before the
    // test checks anything.
    void show()
    {
        mGuide.show();
        QApplication::processEvents();
    }
    // Reads column 0 of each row, the code column, in the model's order.
    QStringList gridCodes() const
    {
        QStringList codes;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            codes.append(grid()->model()->index(row, 0).data().toString());
        return codes;
    }

    QTemporaryDir mDir;
    ScriptedDialogs mDialogs;
    // Members are built in declaration order, so mDir and mDialogs exist before the guide is given
    // them and db().
    ZipGuideDialog mGuide{mDialogs, db(), mDir.path()};
};

TEST_F(ZipGuide, EnterSearchesWithoutClosingAndShowsTheNumberFound)
{
    writeZipTable(db(), sampleZipRows());
    edit()->setText(QStringLiteral("千代田"));
    show();
    EXPECT_TRUE(gridCodes().isEmpty()) << "the guide does not search by itself";

    pressKey(edit(), Qt::Key_Return);
    // The rows come in the table's result order, not sorted by code.
    EXPECT_EQ(gridCodes(), (QStringList{"1000005", "1000001", "3210000"}));
    EXPECT_TRUE(mGuide.isVisible());
    EXPECT_EQ(mGuide.result(), QDialog::Rejected);
    EXPECT_EQ(mGuide.statusText(0), QStringLiteral("3件"));

    edit()->setText(QStringLiteral("存在しない町"));
    pressKey(edit(), Qt::Key_Return);
    EXPECT_TRUE(gridCodes().isEmpty());
    EXPECT_EQ(mGuide.statusText(0), QStringLiteral("該当する住所はありません"));

    // An empty search text with Button1 lists every row of the sample table.
    edit()->clear();
    mGuide.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(gridCodes().size(), sampleZipRows().size());
    EXPECT_TRUE(mDialogs.shown().isEmpty());
}

// Hyphens, spaces and full-width digits are reduced to plain digits. The sample holds two rows for
// 1900100, hence two identical codes in one case. "100-00" becomes 10000, which 3210000 also
// contains.
TEST_F(ZipGuide, CodesTypedWithHyphensOrFullWidthDigitsFindTheirRows)
{
    writeZipTable(db(), sampleZipRows());
    show();
    const struct
    {
        const char *typed;
        QStringList codes;
    } cases[] = {
        {"100-0005", {"1000005"}},
        {"１０００００５", {"1000005"}},
        {"１９０ ０１００", {"1900100", "1900100"}},
        {"100-00", {"1000005", "1000001", "3210000"}}, // part of a code finds what contains it
    };
    for (const auto &c : cases) {
        edit()->setText(QString::fromUtf8(c.typed));
        pressKey(edit(), Qt::Key_Return);
        EXPECT_EQ(gridCodes(), c.codes) << c.typed;
    }
    EXPECT_TRUE(mDialogs.shown().isEmpty());

    // Too many digits for a code: said so, instead of an empty list.
    edit()->setText(QStringLiteral("100-00051"));
    // 100-00051 is 8 digits, so the guide shows a message quoting the typed text after a line
    // break.
    pressKey(edit(), Qt::Key_Return);
    EXPECT_EQ(mDialogs.shownTexts(),
              QStringList{"郵便番号は7桁の数字で入力してください。\r\n100-00051"});
}

// A double click anywhere on a row chooses it. For this row, cell(1) is the code, cell(2) the
// prefecture and cell(3) the city, while cells 0, 4 and 5 are empty.
TEST_F(ZipGuide, DoubleClickChoosesTheRowWhoseCellsTheCallerReads)
{
    writeZipTable(db(), sampleZipRows());
    mGuide.searchFor(QStringLiteral("日の出"));
    show();
    ASSERT_EQ(gridCodes(), QStringList{"1900100"});
    EXPECT_EQ(mGuide.cell(1), QString()) << "no row is chosen yet";

    doubleClickIndex(grid(), grid()->model()->index(0, 2));
    EXPECT_EQ(mGuide.result(), QDialog::Accepted);
    EXPECT_FALSE(mGuide.isVisible());
    const QStringList cells = {mGuide.cell(0), mGuide.cell(1), mGuide.cell(2),
                               mGuide.cell(3), mGuide.cell(4), mGuide.cell(5)};
    EXPECT_EQ(cells, (QStringList{"", "1900100", "東京都", "西多摩郡日の出町", "", ""}));

    // Showing the guide again keeps the grid of the last search.
    show();
    EXPECT_EQ(gridCodes(), QStringList{"1900100"}) << "the last search stays";
}

// A dialog hands the guide its code: the guide opens on that code's rows, or
// on none, never on the previous search's, which a hurried double click
// would put on the wrong customer.
TEST_F(ZipGuide, OpensOnTheRowsOfTheTextItWasGiven)
{
    writeZipTable(db(), sampleZipRows());
    mGuide.searchFor(QStringLiteral("1000005"));
    show();
    ASSERT_EQ(gridCodes(), QStringList{"1000005"});
    // A row is chosen first, so the cases below prove that searchFor drops an earlier choice.
    doubleClickIndex(grid(), grid()->model()->index(0, 1));
    ASSERT_EQ(mGuide.cell(1), QStringLiteral("1000005"));

    const struct
    {
        const char *given;
        QStringList codes;
    } cases[] = {
        {"1900100", {"1900100", "1900100"}},
        {"9999999", {}},  // a code the table lacks
        {"", {}},         // nothing typed in the calling dialog
        {"10000051", {}}, // too many digits: said so, and no rows
    };
    for (const auto &c : cases) {
        // For each given text, the edit shows it verbatim, focus is in the edit and no row is
        // chosen; hiding between cases makes each show() a fresh opening.
        mGuide.searchFor(QString::fromUtf8(c.given));
        show();
        EXPECT_EQ(gridCodes(), c.codes) << c.given;
        EXPECT_EQ(edit()->text(), QString::fromUtf8(c.given));
        EXPECT_EQ(mGuide.cell(1), QString()) << c.given << ": nothing is chosen on opening";
        EXPECT_EQ(mGuide.focusWidget(), edit()) << c.given;
        mGuide.hide();
    }

    // Enter in the search field searches what was typed over the given code.
    mGuide.searchFor(QStringLiteral("1900100"));
    show();
    edit()->setText(QStringLiteral("100-0005"));
    pressKey(edit(), Qt::Key_Return);
    EXPECT_EQ(gridCodes(), QStringList{"1000005"});
    EXPECT_TRUE(mGuide.isVisible());
}

TEST_F(ZipGuide, MissingFileIsImportedFromTheChosenList)
{
    // The preset text is searched only after the import that show() starts; the file choice opens
    // in mDir.path(), the folder given to the constructor.
    mGuide.searchFor(QStringLiteral("北海道"));
    mDialogs.queueAnswer(list({
        R"(13101,"100  ","1000005","","","","東京都","千代田区","丸の内")",
        R"(01101,"060  ","0600000","","","","北海道","札幌市中央区","")",
        R"(01101,"060  ","0640941","","","","北海道","札幌市中央区","旭ケ丘")",
    }));
    show();
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("open"));
    EXPECT_EQ(mDialogs.shown()[0].text, mDir.path()) << "the choice starts in the install folder";

    EXPECT_TRUE(QFile::exists(db()));
    EXPECT_EQ(gridCodes(), (QStringList{"0600000", "0640941"})) << "searched with the preset text";
    EXPECT_EQ(mGuide.statusText(1), QStringLiteral("3件を取り込みました"));
    EXPECT_EQ(mGuide.statusText(0), QStringLiteral("2件"));
    EXPECT_EQ(mGuide.windowTitle(), QStringLiteral("郵便番号表"));
    QStringList rows;
    // zipLookup joins prefecture, city and town with semicolons, with two trailing empty fields
    // for this row.
    zipLookup(rows, db(), QStringLiteral("1000005"));
    EXPECT_EQ(rows, QStringList{QStringLiteral("東京都;千代田区;丸の内;;")});

    mGuide.hide();
    show();
    // The second show finds the file, so the dialog count stays at 1.
    EXPECT_EQ(mDialogs.shown().size(), 1) << "an existing file is not imported again";
}

TEST_F(ZipGuide, FailedImportIsReportedAndOfferedAgain)
{
    mDialogs.queueAnswer(list({
        R"(13101,"100  ","1000005","","","","東京都","千代田区","丸の内")",
        R"(13101,"100  ","1000001","","","","東京都","千代田区")",
    }));
    show();
    ASSERT_EQ(mDialogs.shown().size(), 2);
    EXPECT_EQ(mDialogs.shown()[1].kind, QStringLiteral("message"));
    EXPECT_EQ(mDialogs.shown()[1].heading, QStringLiteral("確認"));
    EXPECT_EQ(mDialogs.shown()[1].text, QStringLiteral("郵便番号データの取込を中止しました。\n"
                                                       "2行目の項目が足りません（8項目）。"));
    EXPECT_FALSE(QFile::exists(db()));

    mGuide.hide();
    // No answer is queued, so the file choice is cancelled and the file is still missing.
    show(); // the file choice, unanswered this time, is cancelled
    ASSERT_EQ(mDialogs.shown().size(), 3);
    EXPECT_EQ(mDialogs.shown()[2].kind, QStringLiteral("open"));
    EXPECT_FALSE(QFile::exists(db()));
}

TEST_F(ZipGuide, SearchWithoutTheFileReportsTheError)
{
    // Searching without the file reports the open failure and does not create the file.
    mGuide.search();
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("plain"));
    // The file is named in the user's words, SQLite's text after them.
    EXPECT_TRUE(mDialogs.shown()[0].text.startsWith(
        QStringLiteral("郵便番号のファイルを開けません。\r\n"
                       "フォルダがあり、読み書きできるか確かめてください。\r\n") +
        db()))
        << mDialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(mDialogs.shown()[0].text.contains(QStringLiteral("Failed to open database")));
    EXPECT_FALSE(QFile::exists(db()));
}

} // namespace
