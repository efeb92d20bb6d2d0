/*
 * SenderTree is a read-only QTreeWidget whose rows are SenderItem objects that compare with
 * locale-aware text. Header clicks step a signed sort state, and resort applies that state again
 * after rows are replaced. The selection helpers turn the single selected row into an index, ID or
 * name. drawRow paints grid lines over the default row.
 */
#include "addressbook/SenderTree.h"

#include <QHeaderView>
#include <QPainter>

#include <cstdlib>

namespace {

class SenderItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        // An item not yet in a tree has no sort column, so column 0 is used.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        // Both columns compare as text, so the ID "10" sorts before "9".
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

} // namespace

SenderTree::SenderTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("ID"), QStringLiteral("お名前")});
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnWidth(0, 50);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    // Sorting is not enabled on the view, so rows move only when sortItems is called here; newly
    // added rows stay in insertion order until resort.
    connect(header(), &QHeaderView::sectionClicked, this, &SenderTree::sortByColumn);
}

void SenderTree::addSender(const QString &id, const QString &name)
{
    // The item is created with the tree as parent, and the tree owns it.
    new SenderItem(this, QStringList{id, name});
}

void SenderTree::copyFrom(const SenderTree &other)
{
    clear();
    for (int row = 0; row < other.topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = other.topLevelItem(row);
        addSender(item->text(0), item->text(1));
    }
}

void SenderTree::sortByColumn(int column)
{
    const int key = column + 1;
    // The column is stored one higher so 0 can mean unsorted. Example: from 0, clicking column 1
    // gives 2 (ascending by "お名前"), again gives -2, again 2; clicking column 0 then gives 1.
    mSortState = (mSortState == key || mSortState == -key) ? -mSortState : key;
    resort();
}

void SenderTree::resort()
{
    if (mSortState != 0) {
        sortItems(std::abs(mSortState) - 1,
                  mSortState > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

int SenderTree::selectedIndex() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void SenderTree::selectIndex(int index)
{
    QTreeWidgetItem *item = topLevelItem(index);
    // topLevelItem returns null for any index out of range, -1 included, so such an index clears
    // the selection but leaves the current item as it was.
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    // The item is selected explicitly; setCurrentItem alone may not select it.
    item->setSelected(true);
}

QString SenderTree::selectedId() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
}

QString SenderTree::selectedName() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(1);
}

void SenderTree::drawRow(QPainter *painter, const QStyleOptionViewItem &options,
                         const QModelIndex &index) const
{
    // Lines are drawn after the default painting so they lie on top; save and restore keep the pen
    // change out of later rows.
    QTreeWidget::drawRow(painter, options, index);
    // Grid lines between the cells, as a report view draws them.
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect row = options.rect;
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    for (int column = 0; column < columnCount(); ++column) {
        // The right edge comes from the viewport position, so the lines follow horizontal
        // scrolling.
        const int right = columnViewportPosition(column) + columnWidth(column) - 1;
        painter->drawLine(right, row.top(), right, row.bottom());
    }
    painter->restore();
}
