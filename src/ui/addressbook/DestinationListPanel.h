#pragma once

#include "addressbook/DestinationBook.h"
#include "addressbook/DestinationOrder.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class DestinationListModel;
class QTreeView;
class Session;

// The destination page: the address book as a checkable list with search, the
// sender and "checked only" filters, column sort, select all / cancel all and
// the delete of checked destinations. Ticks are kept in the session's
// checkedIds in ticking order and outlive every rebuild of the list.
class DestinationListPanel : public QWidget
{
    Q_OBJECT

public:
    struct SenderChoice
    {
        int id = DestinationFilter::NoSender; // NoSender: the filter is cleared
        QString name;
    };
    // Asks for the sender to filter by, with the heading given; nothing when
    // the question was cancelled.
    using SenderPicker = std::function<std::optional<SenderChoice>(const QString &heading)>;
    // Opens the destination dialog for an ID, or in new mode for -1.
    using DestinationOpener = std::function<void(int destinationId)>;

    explicit DestinationListPanel(Session &session, QWidget *parent = nullptr);

    void setSenderPicker(SenderPicker picker) { mSenderPicker = std::move(picker); }
    void setDestinationOpener(DestinationOpener opener) { mOpener = std::move(opener); }
    // Brings this page to the front of its page control and says whether it
    // did; a page that was already in front is activated by the panel itself.
    void setPageShower(std::function<bool()> shower) { mPageShower = std::move(shower); }
    // The list's context menu, in the order given (separators included).
    void setContextActions(const QList<QAction *> &actions);
    // The new and edit buttons below the list carry the captions of the
    // commands they repeat, which are worded per edition.
    void repeatCommands(const QAction *newEntry, const QAction *edit);

    QTreeView *list() const { return mList; }
    QLineEdit *searchField() const { return mSearch; }
    QCheckBox *checkedOnlyBox() const { return mCheckedOnly; }
    int selectedIndex() const;
    // The ticked destinations among those listed, in list order.
    QList<int> checkedListedIds() const;
    // The selected destination's ID, -1 without a selection.
    int selectedDestinationId() const;
    int senderFilterId() const { return mFilter.senderId; }
    int sortState() const { return mOrder.state(); }

public slots:
    void customerRead();
    // Remembers the selected index, rebuilds, selects that index again (or the
    // first item) and composes the selection.
    void activatePage();
    // Brings the page to the front and runs the page activation, also when
    // the page is already in front.
    void showPage();
    // Composes the selected destination's waybill, or one without a destination.
    void composeSelection();
    void setSenderFilter(int senderId, const QString &name);
    void chooseSenderFilter();
    void sortByColumn(int column);
    void selectAll();
    void cancelAll();
    void newDestination();
    void editSelected();
    // The preview's edit command while this page is active.
    void editSelectedFromPreview();
    void deleteChecked();

signals:
    // Compose the waybill for this destination ID and redraw; empty: without one.
    void composeRequested(const QString &destinationId);
    // The selected destination is listed no more (deleted, or hidden by a
    // search or filter), so nothing is selected now.
    void selectionDropped();
    // The sender filter's name for the header bar; empty when cleared.
    void senderFilterChanged(const QString &name);

private:
    void fillList();
    void selectIndex(int index);
    // Selects the destination's row when it is listed.
    void selectId(int id);
    void onSelectionChanged();
    // Runs the opener for the selected destination.
    void openSelected();

    Session &mSession;
    DestinationBook mBook;
    DestinationFilter mFilter;
    DestinationOrder mOrder;
    QList<DestinationRow> mRows;
    SenderPicker mSenderPicker;
    DestinationOpener mOpener;
    std::function<bool()> mPageShower;

    QLineEdit *mSearch;
    QPushButton *mSearchButton;
    QCheckBox *mCheckedOnly;
    QPushButton *mSenderButton;
    DestinationListModel *mModel;
    QTreeView *mList;
    QPushButton *mNewButton;
    QPushButton *mEditButton;
};
