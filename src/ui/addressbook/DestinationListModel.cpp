/*
 * A table model that serves destination rows to a view in four columns. Check state is not stored
 * in the rows but in a list of IDs held by reference and owned by the caller. Because ticks are
 * keyed by ID, they survive setRows and cover IDs that are not listed at the moment. Every change
 * of a tick goes through setChecked or setAllChecked, and each one that changes something emits
 * dataChanged for the check-state role.
 */
#include "addressbook/DestinationListModel.h"

#include <QSet>

// Only a reference is kept, so the caller's list must outlive the model.
DestinationListModel::DestinationListModel(QList<int> &checkedIds, QObject *parent)
    : QAbstractTableModel(parent)
    , mCheckedIds(checkedIds)
{}

// A full reset, so views drop their indexes and selection. Ticks stay, since they live in
// mCheckedIds.
void DestinationListModel::setRows(const QList<DestinationRow> &rows)
{
    beginResetModel();
    mRows = rows;
    endResetModel();
}

bool DestinationListModel::isChecked(int row) const
{
    return mCheckedIds.contains(mRows.at(row).id);
}

void DestinationListModel::setChecked(int row, bool checked)
{
    const int id = mRows.at(row).id;
    // Asking for the state a row already has does nothing and emits nothing, so an ID is never
    // appended twice. Example: with ticks [3] and a row of ID 7, ticking gives [3, 7], and ticking
    // again leaves it as is.
    if (checked == mCheckedIds.contains(id))
        return;
    if (checked)
        mCheckedIds.append(id);
    else
        mCheckedIds.removeAll(id);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void DestinationListModel::setAllChecked(bool checked)
{
    // With no rows there is nothing to tick or untick, and the range in the signal below would be
    // invalid.
    if (mRows.isEmpty())
        return;
    // Through sets, so that ticking a hundred thousand rows takes no longer than listing them.
    QSet<int> ticked(mCheckedIds.begin(), mCheckedIds.end());
    if (checked) {
        for (const DestinationRow &row : std::as_const(mRows)) {
            if (!ticked.contains(row.id)) {
                ticked.insert(row.id);
                mCheckedIds.append(row.id);
            }
        }
    } else {
        // Only listed IDs are removed. With ticks [5, 2] and rows 2 and 9, unticking gives [5],
        // and ticking instead gives [5, 2, 9].
        QSet<int> listed;
        for (const DestinationRow &row : std::as_const(mRows))
            listed.insert(row.id);
        mCheckedIds.removeIf([&listed](int id) { return listed.contains(id); });
    }
    // A single signal covers column 0 of every row instead of one per row.
    emit dataChanged(index(0, 0), index(int(mRows.size()) - 1, 0), {Qt::CheckStateRole});
}

int DestinationListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(mRows.size());
}

int DestinationListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant DestinationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const DestinationRow &row = mRows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return row.name();
        case 1:
            return row.zipcode;
        case 2:
            return row.address();
        default:
            // Column 3, and any higher column, shows the phone number.
            return row.tel;
        }
    }
    // The ID is returned for any column. Check state is given only for column 0, matching flags().
    if (role == IdRole)
        return row.id;
    if (role == Qt::CheckStateRole && index.column() == 0)
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool DestinationListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, partially checked included, unticks the row.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags DestinationListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant DestinationListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const headings[] = {"お名前", "郵便番号", "住所", "電話番号"};
    // Sections outside 0 to 3 get an empty variant.
    return section >= 0 && section < 4 ? QString::fromUtf8(headings[section]) : QVariant();
}
