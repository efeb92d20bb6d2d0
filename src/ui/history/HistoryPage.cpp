/*
 * Builds the history tab: a search box and button, a grid over HistoryModel drawn by
 * HistoryCellDelegate, and three command buttons. rirekiRead is the one refresh path. It builds a
 * query from the search text and sort key and reads rows through HistoryReader, with errors shown
 * through the session's dialogs. It then swaps the rows into the model between
 * HistoryGridPlace::take and restore so the selection survives. Heading clicks change the sort key
 * and read again; double clicks and the edit button emit editRequested with the selected ID.
 */
#include "history/HistoryPage.h"

#include "app/Session.h"
#include "history/HistoryCellDelegate.h"
#include "history/HistoryGridPlace.h"
#include "history/HistoryModel.h"
#include "history/HistoryQuery.h"
#include "history/HistoryReader.h"
#include "history/HistorySort.h"
#include "platform/ErrorBoundary.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QToolButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

HistoryPage::HistoryPage(Session &session, QWidget *parent)
    : QWidget(parent)
    , mSession(session)
    , mModel(new HistoryModel(session.editionCode(), this))
    , mSearch(new QLineEdit(this))
    , mSearchButton(new QPushButton(QStringLiteral("検索"), this))
    , mGrid(new QTableView(this))
    , mEditButton(new QPushButton(QStringLiteral("送付履歴を修正"), this))
    , mReprintButton(commandButton(QStringLiteral("Button6"), QStringLiteral("履歴から印刷"), this))
    , mToAddressBookButton(
          commandButton(QStringLiteral("Button7"), QStringLiteral("履歴からご依頼人登録"), this))
    , mSortKey(HistorySort::Initial)
{
    setObjectName(QStringLiteral("TabRireki"));
    mSearch->setObjectName(QStringLiteral("sendersearch"));
    mSearch->setToolTip(QStringLiteral("送付履歴検索"));
    mSearch->setStatusTip(QStringLiteral("検索したい文字列を入力してEnterキーを押してください。"));
    mSearchButton->setObjectName(QStringLiteral("Button2"));
    mEditButton->setObjectName(QStringLiteral("Button46"));

    mGrid->setObjectName(QStringLiteral("rirekiGrid"));
    mGrid->setModel(mModel);
    mGrid->setItemDelegate(new HistoryCellDelegate(mGrid));
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setWordWrap(false);
    mGrid->horizontalHeader()->setSectionsClickable(true);
    mGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    mGrid->horizontalHeader()->setHighlightSections(false);
    // The header uses the same theme colour that the delegate's selection gradient is built from.
    mGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: white; padding-top: 3px; }")
            .arg(HistoryCellDelegate::theme().name()));
    mGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 8 pixels, leaving room for the delegate's 3-pixel top
    // margin. Equal, fixed heights are what putRowAt in HistoryGridPlace relies on.
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 8);
    mGrid->verticalHeader()->setFixedWidth(12);
    // Set here so the first headings already carry the initial key's arrow before any read.
    mModel->setSortKey(mSortKey);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(mSearch, 1);
    searchRow->addWidget(mSearchButton);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(mEditButton);
    buttonRow->addWidget(mReprintButton);
    buttonRow->addWidget(mToAddressBookButton);
    buttonRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(mGrid, 1);
    layout->addLayout(buttonRow);

    connect(mSearch, &QLineEdit::returnPressed, this, &HistoryPage::rirekiRead);
    connect(mSearchButton, &QPushButton::clicked, this, &HistoryPage::rirekiRead);
    connect(mGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &HistoryPage::headingClicked);
    // Double clicking any cell, the blank row included, goes through requestEdit, which drops the
    // click when no ID is selected.
    connect(mGrid, &QTableView::doubleClicked, this, &HistoryPage::requestEdit);
    connect(mEditButton, &QPushButton::clicked, this, &HistoryPage::requestEdit);
}

void HistoryPage::rirekiRead()
{
    const int edition = mSession.editionCode();
    const HistoryQuery query = HistoryQuery::build(edition, mSearch->text(), mSortKey);
    QList<QStringList> rows;
    reportErrors(mSession.dialogs(), [&] {
        rows = HistoryReader::read(mSession.stores().members, query, edition);
    });
    // take reads IDs from the old rows, so it has to come before setRows.
    const HistoryGridPlace place = HistoryGridPlace::take(*mGrid, *mModel);
    const Listing listing{mSearch->text(), mSortKey};
    // std::exchange stores the new listing and returns the old one for the comparison. A changed
    // search text or sort key makes sameListing false, so a vanished record does not pass its
    // selection to a neighbour.
    const bool sameListing = listing == std::exchange(mListing, listing);
    mModel->setRows(std::move(rows));
    // Columns widen to what they show and never narrow while a search is typed.
    for (int column = 0; column < mModel->columnCount(); ++column) {
        const int before = mGrid->columnWidth(column);
        mGrid->resizeColumnToContents(column);
        // Taking the larger of the old and new widths keeps a column the user widened: 120 stays
        // 120 when the contents need only 80.
        mGrid->setColumnWidth(column, std::max(before, mGrid->columnWidth(column)));
    }
    place.restore(*mGrid, *mModel, sameListing);
}

QString HistoryPage::selectedId() const
{
    const QModelIndexList rows = mGrid->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : mModel->id(rows.first().row());
}

void HistoryPage::setRowActions(QAction *reprint, QAction *toAddressBook)
{
    mReprintButton->setDefaultAction(reprint);
    mToAddressBookButton->setDefaultAction(toAddressBook);
}

void HistoryPage::headingClicked(int section)
{
    // Sections count from 0 while sort keys use grid column numbers from 1.
    mSortKey = HistorySort::afterHeadingClick(mSortKey, section + 1);
    mModel->setSortKey(mSortKey);
    rirekiRead();
}

void HistoryPage::requestEdit()
{
    const QString id = selectedId();
    if (!id.isEmpty())
        emit editRequested(id.toInt());
}
