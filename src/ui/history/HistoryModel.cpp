/*
 * Table model over rows of strings whose first field is the history ID. HistoryPage fills it with
 * setRows, and HistoryGridPlace finds records through id and rowOf. rowCount never drops below
 * one, so an empty history shows one blank row that data fills with empty text, while recordCount
 * reports the true count.
 */
#include "history/HistoryModel.h"

#include "history/HistoryColumns.h"
#include "history/HistorySort.h"

HistoryModel::HistoryModel(int edition, QObject *parent)
    : QAbstractTableModel(parent)
    , mEdition(edition)
    , mHeadings(HistoryColumns::headings(edition))
{}

void HistoryModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    mRows = std::move(rows);
    endResetModel();
}

void HistoryModel::setSortKey(int key)
{
    mSortKey = key;
    emit headerDataChanged(Qt::Horizontal, 0, HistoryColumns::Count - 1);
}

QString HistoryModel::id(int row) const
{
    // value(0) also returns an empty string when the row's field list is empty.
    return row >= 0 && row < mRows.size() ? mRows.at(row).value(0) : QString();
}

int HistoryModel::rowOf(const QString &id) const
{
    for (int row = 0; row < mRows.size(); ++row) {
        if (mRows.at(row).value(0) == id)
            return row;
    }
    return -1;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, int(mRows.size()));
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : HistoryColumns::Count;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        if (index.row() >= mRows.size())
            return QString();
        return mRows.at(index.row()).value(index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        // Model columns count from 0 but HistoryColumns takes grid column numbers from 1, hence
        // the + 1.
        const Qt::Alignment horizontal = HistoryColumns::rightAligned(index.column() + 1, mEdition)
                                             ? Qt::AlignRight
                                             : Qt::AlignLeft;
        return int(horizontal | Qt::AlignTop);
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignTop);
    if (role != Qt::DisplayRole)
        return {};
    // The vertical header stands for the grid's fixed first column and stays blank.
    if (orientation == Qt::Vertical)
        return QString();
    // The same + 1 shift turns the section into the column number the sort key's arrow is matched
    // against.
    return mHeadings.value(section) + HistorySort::arrow(mSortKey, section + 1);
}
