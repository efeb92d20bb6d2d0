/*
 * A panel that shows the address book list: a search line, a filter for ticked rows, a
 * sender-filter button, a tree view over DestinationListModel, and buttons for new and edit.
 * customerRead reads rows from mBook through mFilter, sorts them with mOrder, fills the model and
 * selects the previously selected ID again. The ticks are the session's checkedIds, which the
 * model shares. A selection made by the user emits composeRequested with the row's ID. Opening a
 * destination, picking a sender and switching pages go through the callbacks mOpener,
 * mSenderPicker and mPageShower; each does nothing while it is unset.
 */
#include "addressbook/DestinationListPanel.h"

#include "addressbook/DestinationListModel.h"

#include "app/Dialogs.h"
#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "platform/ErrorBoundary.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Sets the object name and returns the widget, so widgets can be created and named inside the
// initializer list.
template <typename T> T *named(const char *name, T *widget)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

DestinationListPanel::DestinationListPanel(Session &session, QWidget *parent)
    : QWidget(parent)
    , mSession(session)
    , mBook(session.stores().address, session.stores().members)
    , mSearch(named("addressSearch", new QLineEdit))
    , mSearchButton(named("Button3", new QPushButton(QStringLiteral("住所検索"))))
    , mCheckedOnly(named("CheckBox1", new QCheckBox(QStringLiteral("印刷するデータのみ表示"))))
    , mSenderButton(named("Button5", new QPushButton(QStringLiteral("検索"))))
    , mModel(new DestinationListModel(session.checkedIds, this))
    , mList(named("ListView1", new QTreeView))
    , mNewButton(named("Button42", new QPushButton(QStringLiteral("お届け先を新規登録"))))
    , mEditButton(named("Button44", new QPushButton(QStringLiteral("選択中のお届け先を修正"))))
{
    mSearch->setToolTip(QStringLiteral("ご依頼人検索"));
    mSearch->setStatusTip(QStringLiteral("検索したい文字列を入力してEnterキーを押してください。"));
    mSearchButton->setDefault(true);

    mList->setModel(mModel);
    mList->setRootIsDecorated(false);
    mList->setItemsExpandable(false);
    mList->setAllColumnsShowFocus(true);
    mList->setUniformRowHeights(true);
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mList->setToolTip(QStringLiteral("クリックするとプレビューされます"));
    mList->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Clicks go to sortByColumn, which sorts through mOrder; the view itself does no sorting.
    mList->header()->setSectionsClickable(true);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(mSearch, 1);
    searchRow->addWidget(mSearchButton);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(mCheckedOnly, 1);
    filterRow->addWidget(mSenderButton);
    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(mNewButton);
    commandRow->addWidget(mEditButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(filterRow);
    layout->addWidget(mList, 1);
    layout->addLayout(commandRow);

    connect(mSearch, &QLineEdit::returnPressed, this, &DestinationListPanel::customerRead);
    connect(mSearchButton, &QPushButton::clicked, this, &DestinationListPanel::customerRead);
    connect(mCheckedOnly, &QCheckBox::clicked, this, &DestinationListPanel::customerRead);
    connect(mSenderButton, &QPushButton::clicked, this, &DestinationListPanel::chooseSenderFilter);
    connect(mNewButton, &QPushButton::clicked, this, &DestinationListPanel::newDestination);
    connect(mEditButton, &QPushButton::clicked, this, &DestinationListPanel::editSelected);
    connect(mList, &QTreeView::doubleClicked, this, &DestinationListPanel::editSelected);
    connect(mList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DestinationListPanel::onSelectionChanged);
    connect(mList->header(), &QHeaderView::sectionClicked, this,
            &DestinationListPanel::sortByColumn);
}

// Replaces every earlier context action. With ActionsContextMenu, these actions form the list's
// right-click menu.
void DestinationListPanel::setContextActions(const QList<QAction *> &actions)
{
    for (QAction *action : mList->actions())
        mList->removeAction(action);
    mList->addActions(actions);
}

void DestinationListPanel::repeatCommands(const QAction *newEntry, const QAction *edit)
{
    // Each button copies the action's text now and again whenever the action changes. The button's
    // click stays connected to the panel's own slot.
    const auto follow = [](QPushButton *button, const QAction *action) {
        button->setText(action->text());
        connect(action, &QAction::changed, button,
                [button, action] { button->setText(action->text()); });
    };
    follow(mNewButton, newEntry);
    follow(mEditButton, edit);
}

int DestinationListPanel::selectedIndex() const
{
    const QModelIndexList selected = mList->selectionModel()->selectedRows();
    // Selection is single, so the first selected row is the only one; -1 means nothing is
    // selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Returns the ticked IDs that are in the current rows, in row order rather than ticking order.
// With ticks [9, 4] and rows 4, 7, 9, the result is [4, 9].
QList<int> DestinationListPanel::checkedListedIds() const
{
    const QSet<int> checked(mSession.checkedIds.begin(), mSession.checkedIds.end());
    QList<int> ids;
    for (const DestinationRow &row : mRows) {
        if (checked.contains(row.id))
            ids.append(row.id);
    }
    return ids;
}

int DestinationListPanel::selectedDestinationId() const
{
    const int index = selectedIndex();
    return index < 0 ? -1 : mModel->idAt(index);
}

void DestinationListPanel::customerRead()
{
    // The ID is taken before the rows are cleared, because selectedDestinationId reads through the
    // model.
    const int selectedId = selectedDestinationId();
    mRows.clear();
    // The list is emptied before reading. If the read inside reportErrors does not finish, the
    // assignment never happens and the list stays empty.
    fillList();
    // Search text and the ticked-only flag come from the widgets on each read. The sender ID stays
    // as setSenderFilter left it.
    mFilter.searchText = mSearch->text();
    mFilter.checkedOnly = mCheckedOnly->isChecked();
    reportErrors(mSession.dialogs(),
                 [this] { mRows = mBook.customerRead(mFilter, mSession.checkedIds); });
    mOrder.sort(mRows);
    fillList();
    // The selected destination stays selected while it is listed.
    if (selectedId >= 0) {
        selectId(selectedId);
        // selectionDropped fires only when something was selected and is no longer listed.
        if (selectedIndex() < 0)
            emit selectionDropped();
    }
    // Wide enough for the names and addresses read (the header samples the
    // first thousand rows); the last column takes the rest.
    for (int column = 0; column + 1 < mModel->columnCount(); ++column)
        mList->resizeColumnToContents(column);
}

void DestinationListPanel::fillList()
{
    // A rebuild is no user's selecting.
    const QSignalBlocker blocker(mList->selectionModel());
    mModel->setRows(mRows);
    // mOrder.state() holds the column plus one, signed for direction, with 0 meaning unsorted. A
    // state of -3 shows a descending indicator on column 2.
    const int column = std::abs(mOrder.state()) - 1;
    mList->header()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        mList->header()->setSortIndicator(column, mOrder.state() > 0 ? Qt::AscendingOrder
                                                                     : Qt::DescendingOrder);
}

void DestinationListPanel::selectIndex(int index)
{
    const QSignalBlocker blocker(mList->selectionModel());
    mList->selectionModel()->clearSelection();
    // An index out of range leaves nothing selected. The blocker keeps this from emitting
    // composeRequested.
    if (index >= 0 && index < mModel->rowCount())
        mList->selectionModel()->setCurrentIndex(mModel->index(index, 0),
                                                 QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    // The view repaints the selection it was not told about.
    mList->viewport()->update();
}

void DestinationListPanel::composeSelection()
{
    const int id = selectedDestinationId();
    emit composeRequested(id < 0 ? QString() : QString::number(id));
}

void DestinationListPanel::activatePage()
{
    // The row position is restored, not the ID. If that row no longer exists, the first row is
    // selected. An empty list composes an empty ID.
    const int index = selectedIndex();
    customerRead();
    selectIndex(index);
    if (selectedIndex() < 0)
        selectIndex(0);
    composeSelection();
}

void DestinationListPanel::showPage()
{
    // A page change runs the activation through the window's page handling.
    if (mPageShower && mPageShower())
        return;
    activatePage();
}

void DestinationListPanel::onSelectionChanged()
{
    // A cleared selection composes nothing.
    if (selectedDestinationId() >= 0)
        composeSelection();
}

void DestinationListPanel::selectAll()
{
    mModel->setAllChecked(true);
    // The page is read again, so the ticked-only view reflects the new ticks.
    showPage();
}

void DestinationListPanel::cancelAll()
{
    mModel->setAllChecked(false);
    showPage();
}

void DestinationListPanel::sortByColumn(int column)
{
    mOrder.clickColumn(column);
    // The ID is read before fillList replaces the model's rows, because selectedDestinationId
    // reads through the model.
    const int selectedId = selectedDestinationId();
    mOrder.sort(mRows);
    fillList();
    // The selected destination moves with the sort and stays selected.
    selectId(selectedId);
}

void DestinationListPanel::selectId(int id)
{
    // A linear search. An ID that is not listed leaves the selection as it is.
    for (int i = 0; i < mModel->rowCount(); ++i) {
        if (mModel->idAt(i) == id) {
            selectIndex(i);
            return;
        }
    }
}

void DestinationListPanel::setSenderFilter(int senderId, const QString &name)
{
    // Any negative sender ID means no sender filter. In that case listeners get an empty name.
    mFilter.senderId = senderId < 0 ? DestinationFilter::NoSender : senderId;
    emit senderFilterChanged(mFilter.senderId < 0 ? QString() : name);
    customerRead();
}

void DestinationListPanel::chooseSenderFilter()
{
    if (!mSenderPicker)
        return;
    // The picker gets the button's current text. No choice leaves the filter unchanged.
    if (const std::optional<SenderChoice> choice = mSenderPicker(mSenderButton->text()))
        setSenderFilter(choice->id, choice->name);
}

void DestinationListPanel::newDestination()
{
    // The page is shown first, so the list is current when the dialog opens. -1 asks the opener
    // for a new destination.
    showPage();
    if (mOpener)
        mOpener(-1);
}

void DestinationListPanel::openSelected()
{
    if (selectedIndex() >= 0 && mOpener)
        mOpener(selectedDestinationId());
}

void DestinationListPanel::editSelected()
{
    // A hidden panel is shown first, so the list is read before the selection is checked.
    if (!isVisible())
        showPage();
    if (selectedIndex() < 0)
        return;
    openSelected();
    // A dialog that saved rebuilt the list with the destination still
    // selected; one that deleted it left nothing selected. Either way the
    // waybill shows what the address book now holds.
    composeSelection();
}

void DestinationListPanel::editSelectedFromPreview()
{
    if (selectedIndex() < 0) {
        mSession.dialogs().messageBox(
            QStringLiteral("確認"),
            QStringLiteral("左のリストから編集したい宛先を選択してください。"));
        return;
    }
    editSelected();
}

void DestinationListPanel::deleteChecked()
{
    // The list is read first, so only IDs that are now ticked and listed are offered for deletion.
    showPage();
    const QString category =
        EditionPresentation::forEdition(mSession.editionCode()).destinationCategory();
    if (mSession.dialogs().confirmOkCancel(QStringLiteral("確認"),
                                           QStringLiteral("チェックを入れた") + category +
                                               QStringLiteral("を削除していいですか？"))) {
        // Ticked IDs that are not listed are neither deleted nor unticked.
        const QList<int> ids = checkedListedIds();
        reportErrors(mSession.dialogs(), [&] {
            // A deleted destination cannot be printed or unticked any more.
            for (const int id : mBook.deleteDestinations(mSession.dialogs(), ids))
                mSession.checkedIds.removeAll(id);
        });
    }
    // The list is read again whether or not the deletion was confirmed.
    customerRead();
}
