/*
 * Checks the history page on its own, built on a HistoryDesk whose session and members database
 * hold printed-label records for one edition. Page wraps a shown HistoryPage with its grid and
 * search box, found by object name, and records every editRequested id. Heading clicks are real
 * mouse events sent to the header viewport, so the header's own click handling runs. The tests
 * cover the default newest-first order and heading toggles, a search limited to the edition's
 * rows, edit requests, the selection surviving rereads and deletions, a failed read, the row
 * action buttons and the painted selection gradient.
 */
#include "core/history/HistoryDesk.h"
#include "history/HistoryPage.h"
#include "support/ViewInput.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

// Lets gtest print QString values in failure messages as quoted text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class Page
{
public:
    // Members initialise in declaration order, so page exists before grid and search are looked up
    // inside it.
    explicit Page(HistoryDesk &desk)
        : page(desk.session)
        , grid(page.findChild<QTableView *>(QStringLiteral("rirekiGrid")))
        , search(page.findChild<QLineEdit *>(QStringLiteral("sendersearch")))
    {
        // The fixed size leaves room for the columns and some rows. The scrolling and pixel checks
        // depend on rows lying inside the viewport.
        page.resize(900, 500);
        page.show();
        // Each request is appended, so tests can check both how many requests there were and which
        // ids they carried.
        QObject::connect(&page, &HistoryPage::editRequested, [this](int id) { edited.append(id); });
    }

    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts.append(grid->model()->index(row, c).data().toString());
        return texts;
    }
    QString heading(int gridColumn) const
    {
        // Grid column numbers in heading and clickHeading are one-based: subtracting one gives the
        // header section.
        return grid->model()->headerData(gridColumn - 1, Qt::Horizontal).toString();
    }
    void clickHeading(int gridColumn)
    {
        QHeaderView *header = grid->horizontalHeader();
        const int section = gridColumn - 1;
        // The click point is the middle of the section, in viewport coordinates. A press followed
        // by a release makes a click that the header handles as it would a user's.
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
    }
    void searchFor(const QString &text)
    {
        search->setText(text);
        pressKey(search, Qt::Key_Return);
    }
    void click(const char *button)
    {
        page.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
    }

    HistoryPage page;
    QTableView *grid;
    QLineEdit *search;
    QList<int> edited;
};

TEST(HistoryPage, StartsNewestPrintDateFirstAndHeadingClicksSwitchTheOrder)
{
    HistoryDesk desk(20);
    desk.addSample();
    Page p(desk);
    p.page.rirekiRead();
    // By default the newest print date comes first, and the date heading carries the down arrow.
    // An empty date in column 5 sorts between the others.
    EXPECT_EQ(p.column(0), (QStringList{"3", "2", "4", "1"}));
    EXPECT_EQ(p.heading(2), QStringLiteral("送付日↓"));
    EXPECT_EQ(p.column(5), (QStringList{"12/1", "", "1/5", "3/15"}));

    // Clicking the name heading sorts ascending by name and moves the arrow off the date heading.
    p.clickHeading(3);
    EXPECT_EQ(p.page.sortKey(), 13);
    EXPECT_EQ(p.heading(3), QStringLiteral("お名前↑"));
    EXPECT_EQ(p.heading(2), QStringLiteral("送付日"));
    // In Japanese order: O'Hara, 阿部, 井上, 宇野.
    EXPECT_EQ(p.column(0), (QStringList{"3", "2", "1", "4"}));
    // A second click on the same heading reverses its order.
    p.clickHeading(3);
    EXPECT_EQ(p.heading(3), QStringLiteral("お名前↓"));
    EXPECT_EQ(p.column(0), (QStringList{"4", "1", "2", "3"}));

    // A first click on the No heading sorts descending.
    p.clickHeading(1);
    EXPECT_EQ(p.heading(1), QStringLiteral("No↓"));
    EXPECT_EQ(p.column(0), (QStringList{"4", "3", "2", "1"}));
}

TEST(HistoryPage, SearchListsTheEditionsMatchesNewestFirstUntilTheBoxIsCleared)
{
    HistoryDesk desk(30);
    desk.addSample();
    // Adds one more edition-30 row beside the sample rows.
    desk.add({30, "2024-07-01", "上田", "秋田県", "018-1-1", "", "E-3", "米", "10"});
    Page p(desk);
    p.clickHeading(1);
    p.clickHeading(1); // ascending by No
    // Only the edition's own rows are listed, here IDs 5, 6 and 8.
    EXPECT_EQ(p.column(0), (QStringList{"5", "6", "8"}));

    // The search result lists newest first, while the No heading keeps its ascending arrow.
    p.searchFor(QStringLiteral("井"));
    EXPECT_EQ(p.column(0), (QStringList{"6", "5"}));
    EXPECT_EQ(p.column(5), (QStringList{"5000", ""}));
    EXPECT_EQ(p.heading(1), QStringLiteral("No↑"));

    p.search->setText(QStringLiteral("O'Hara"));
    // Here the search is run by clicking Button2 rather than pressing Return. An empty result
    // leaves one blank row and shows no message.
    p.click("Button2");
    EXPECT_EQ(p.column(0), QStringList{""}); // edition 20's row is not listed
    EXPECT_TRUE(desk.dialogs.shown().isEmpty());

    // Searching for an empty text lists every row of the edition again, in the heading's order.
    p.searchFor(QString());
    EXPECT_EQ(p.column(0), (QStringList{"5", "6", "8"}));
}

TEST(HistoryPage, EditIsRequestedOnlyForARecordedRow)
{
    HistoryDesk desk(20);
    Page p(desk);
    // With no history, the grid still shows one blank row. Double-clicking it or pressing Button46
    // must neither select an id nor request an edit.
    p.page.rirekiRead();
    ASSERT_EQ(p.grid->model()->rowCount(), 1);
    EXPECT_EQ(p.column(0), QStringList{""});
    EXPECT_EQ(p.heading(9), QStringLiteral("利用者ID"));
    doubleClickIndex(p.grid, p.grid->model()->index(0, 2));
    p.click("Button46");
    EXPECT_TRUE(p.page.selectedId().isEmpty());
    EXPECT_TRUE(p.edited.isEmpty());

    desk.addSample();
    p.page.rirekiRead();
    // In newest-first order, row 1 is ID 2. Both the double-click and Button46 request its edit,
    // so the id is recorded twice.
    doubleClickIndex(p.grid, p.grid->model()->index(1, 4));
    EXPECT_EQ(p.page.selectedId(), QStringLiteral("2"));
    p.click("Button46");
    EXPECT_EQ(p.edited, (QList<int>{2, 2}));
}

// A clerk reprinting label after label keeps their place: every re-read
// (after an edit, a reprint, the page shown again) keeps the selected record,
// on the same line of the screen; a deleted one hands the selection on.
TEST(HistoryPage, SelectionStaysOnItsRecordAcrossReReads)
{
    HistoryDesk desk(20);
    // Dates and names are zero-padded, so day 1 reads 2024-01-01 and 客01, and names sort in day
    // order.
    const auto addDay = [&desk](int day) {
        desk.add({20, QStringLiteral("2024-01-%1").arg(day, 2, 10, QChar(u'0')),
                  QStringLiteral("客%1").arg(day, 2, 10, QChar(u'0')), "東京都", "03-1-1", "", "",
                  "", ""});
    };
    for (int day = 1; day <= 28; ++day)
        addDay(day); // IDs 1 to 28; newest first puts ID 28 on top
    Page p(desk);
    p.page.rirekiRead();
    // Scrolls the row to the centre before clicking so that its cell is on screen. The ASSERT
    // returns only from the lambda.
    const auto selectId = [&p](const QString &id) {
        const int row = p.column(0).indexOf(id);
        p.grid->scrollTo(p.grid->model()->index(row, 2), QAbstractItemView::PositionAtCenter);
        clickIndex(p.grid, p.grid->model()->index(row, 2));
        ASSERT_EQ(p.page.selectedId(), id);
    };
    // Returns the selected row's top edge in viewport pixels. Equal values before and after a
    // reread mean the row kept its line on screen.
    const auto screenY = [&p] {
        const int row = p.grid->selectionModel()->selectedRows().value(0).row();
        return p.grid->visualRect(p.grid->model()->index(row, 2)).top();
    };
    selectId(QStringLiteral("9")); // far enough down to need scrolling
    const int y = screenY();
    // The scroll bar must already be off zero; otherwise keeping the line would need no scrolling
    // at all.
    ASSERT_GT(p.grid->verticalScrollBar()->value(), 0);

    // A label printed meanwhile comes in on top: the record keeps its line.
    desk.add({20, "2024-02-01", "新しい客", "東京都", "03-1-1", "", "", "", ""});
    // The new top row pushes ID 9 one row down, so the reread has to adjust the scroll position to
    // keep it at y.
    p.page.rirekiRead();
    EXPECT_EQ(p.page.selectedId(), QStringLiteral("9"));
    EXPECT_EQ(screenY(), y);

    // Sorted by name it moves, and stays selected and in view.
    p.clickHeading(3);
    EXPECT_EQ(p.page.selectedId(), QStringLiteral("9"));
    EXPECT_TRUE(p.grid->viewport()->rect().contains(
        p.grid->visualRect(p.grid->selectionModel()->selectedRows().value(0))));

    // Deleted: the row that took its place, or the one before at the end.
    const QStringList before = p.column(0);
    const auto removeId = [&desk](const QString &id) {
        SQLiteDatabase(desk.session.folders().membersDbPath())
            .execSQL(QStringLiteral("DELETE FROM sender WHERE ID=?"), {id});
    };
    removeId(QStringLiteral("9"));
    p.page.rirekiRead();
    // Deleting ID 9 selects the record that followed it in the old order.
    EXPECT_EQ(p.page.selectedId(), before.value(before.indexOf(QStringLiteral("9")) + 1));
    // Deleting the last row selects the row before it instead.
    selectId(before.last());
    removeId(before.last());
    p.page.rirekiRead();
    EXPECT_EQ(p.page.selectedId(), before.value(before.size() - 2));

    // A search keeps the record when it lists it; one that leaves it out
    // selects nothing in its stead.
    selectId(QStringLiteral("5"));
    // 客0 matches days 01 to 09, so ID 5 stays listed and selected. 客1 matches days 10 to 19, which
    // leaves ID 5 out and clears the selection.
    p.searchFor(QStringLiteral("客0"));
    EXPECT_EQ(p.page.selectedId(), QStringLiteral("5"));
    p.searchFor(QStringLiteral("客1"));
    EXPECT_EQ(p.page.selectedId(), QString());
}

TEST(HistoryPage, FailedReadIsReportedAndLeavesOneEmptyRow)
{
    HistoryDesk desk(20);
    desk.addSample();
    Page p(desk);
    p.page.rirekiRead();
    ASSERT_EQ(p.grid->model()->rowCount(), 4);
    // Dropping the sender table makes the next read fail.
    SQLiteDatabase(desk.session.folders().membersDbPath())
        .execSQL(QStringLiteral("DROP TABLE sender"));
    p.page.rirekiRead();
    ASSERT_EQ(desk.dialogs.shown().size(), 1);
    // The failure gives one plain message naming the table, and the grid falls back to a single
    // blank row.
    EXPECT_EQ(desk.dialogs.shown().first().kind, QStringLiteral("plain"));
    EXPECT_TRUE(desk.dialogs.shown().first().text.contains(QStringLiteral("sender")));
    EXPECT_EQ(p.column(0), QStringList{""});
}

TEST(HistoryPage, RowButtonsRunTheGivenActions)
{
    HistoryDesk desk(20);
    Page p(desk);
    QAction reprint(QStringLiteral("履歴から印刷"));
    QAction toAddressBook(QStringLiteral("履歴からお届け先登録"));
    int reprints = 0;
    QObject::connect(&reprint, &QAction::triggered, [&] { ++reprints; });
    p.page.setRowActions(&reprint, &toAddressBook);
    // Button7 takes its text from the second action passed in.
    EXPECT_EQ(p.page.findChild<QToolButton *>(QStringLiteral("Button7"))->text(),
              QStringLiteral("履歴からお届け先登録"));
    // Button6 triggers the first action, which the counter records.
    p.click("Button6");
    EXPECT_EQ(reprints, 1);
}

TEST(HistoryPage, SelectedRowIsPaintedInTheThemeGradient)
{
    HistoryDesk desk(20);
    desk.addSample();
    Page p(desk);
    p.page.rirekiRead();
    clickIndex(p.grid, p.grid->model()->index(1, 2));
    // The viewport is grabbed after the click, so the image holds the painted selection.
    const QImage image = p.grid->viewport()->grab().toImage();
    // Samples are taken one pixel left of the cell's right edge, at its top and bottom rows, where
    // the gradient's two ends lie.
    const QRect selected = p.grid->visualRect(p.grid->model()->index(1, 2));
    const QRect plain = p.grid->visualRect(p.grid->model()->index(2, 2));
    // Allowing 2 per channel absorbs rounding in the gradient.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
               qAbs(a.blue() - b.blue()) <= 2;
    };
    // The theme colour 7099731 is RGB(83, 85, 108): in HSL a lightness of
    // 95.5/255 with its channels 12.5 either side of it (red and green below,
    // blue above). Raised by 45/240 the lightness is 143.3/255 and the spread,
    // which grows with 1 - |2L - 1| at the same saturation, 1.1695 times as
    // large: RGB(128.7, 131.0, 157.9). Raised by 10/240: 106.1/255, spread
    // 1.1113 times: RGB(92.2, 94.5, 120.0).
    EXPECT_TRUE(near(image.pixelColor(selected.topRight() - QPoint(1, 0)), QColor(129, 131, 158)))
        << image.pixelColor(selected.topRight() - QPoint(1, 0)).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(selected.bottomRight() - QPoint(1, 0)), QColor(92, 94, 120)))
        << image.pixelColor(selected.bottomRight() - QPoint(1, 0)).name().toStdString();
    // A row that is not selected keeps the palette's base colour.
    EXPECT_EQ(image.pixelColor(plain.topRight() - QPoint(1, 0)),
              p.grid->palette().color(QPalette::Base));
}

} // namespace
