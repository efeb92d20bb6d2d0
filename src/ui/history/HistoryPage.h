#pragma once

#include <QString>
#include <QWidget>

#include <utility>

class HistoryModel;
class QAction;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class Session;

// The page "印刷履歴": the shipment history of the running edition in a grid,
// with a search box, sorting by a click on a column heading, and the buttons
// of the commands that work on the selected row.
class HistoryPage : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryPage(Session &session, QWidget *parent = nullptr);

    // Reads the rows again with the current search text and sort key, keeping
    // the selected record selected and in view. A query that fails is reported
    // and leaves the grid with one empty row.
    void rirekiRead();

    // Lasts as long as the page; a new page starts sorted by print date, newest first.
    int sortKey() const { return mSortKey; }
    // The history ID of the selected row; empty when none is selected or the
    // empty row of an empty history is.
    QString selectedId() const;

    // The reprint and copy-to-address-book commands, run by the page's buttons
    // Button6 and Button7, which take the actions' captions.
    void setRowActions(QAction *reprint, QAction *toAddressBook);

signals:
    // A double click on a row or "送付履歴を修正", with a row selected.
    void editRequested(int historyId);

private:
    void headingClicked(int section);
    void requestEdit();

    Session &mSession;
    HistoryModel *mModel;
    QLineEdit *mSearch;
    QPushButton *mSearchButton;
    QTableView *mGrid;
    QPushButton *mEditButton;
    QToolButton *mReprintButton;
    QToolButton *mToAddressBookButton;
    int mSortKey;
    // The search text and sort key of the last read: a record missing from the
    // same listing was deleted, one missing from another was filtered out.
    using Listing = std::pair<QString, int>;
    Listing mListing;
};
