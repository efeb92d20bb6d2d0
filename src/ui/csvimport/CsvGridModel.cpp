/*
 * A flat table model over three parallel lists that setRows replaces in one reset: column names,
 * the data rows, and one check result per row. Column 0 holds the check mark, and CSV column n
 * appears at model column n+1. Text and colour are built in data for each cell as it is asked for.
 */
#include "csvimport/CsvGridModel.h"

#include <QColor>

namespace {

// A cell shows the start of a long value: measuring and painting megabytes of
// text would stop the window.
QString shown(const QString &value)
{
    constexpr qsizetype Longest = 200;
    if (value.size() <= Longest)
        return value.simplified();
    // Example: a 5000-character value shows its first 200 characters followed by "…（5000文字）".
    return value.left(Longest).simplified() + QStringLiteral("…（%1文字）").arg(value.size());
}

} // namespace

void CsvGridModel::setRows(const QStringList &columnNames, const QList<QStringList> &rows,
                           const QList<ImportRowCheck::CheckedRow> &checked)
{
    beginResetModel();
    mColumnNames = columnNames;
    mRows = rows;
    // mark and data index mChecked by row, so checked needs an entry for every row.
    mChecked = checked;
    endResetModel();
}

int CsvGridModel::rowCount(const QModelIndex &parent) const
{
    // Top-level only: no index has children.
    return parent.isValid() ? 0 : int(mRows.size());
}

int CsvGridModel::columnCount(const QModelIndex &parent) const
{
    // One more than the CSV columns, for the check column.
    return parent.isValid() ? 0 : int(mColumnNames.size()) + 1;
}

QString CsvGridModel::mark(int row) const
{
    const ImportRowCheck::CheckedRow &checked = mChecked.at(row);
    // Only one state shows, in this order: merged, refused, mended. partOfRow counts from 0 and is
    // shown from 1, matching the vertical header.
    if (checked.partOfRow >= 0)
        return QStringLiteral("同じ注文: %1行目にまとめました").arg(checked.partOfRow + 1);
    if (!checked.refusals.isEmpty())
        return QStringLiteral("取込不可: ") + checked.refusals.join(QStringLiteral("、"));
    if (!checked.repairs.isEmpty())
        return QStringLiteral("補正: ") + checked.repairs.join(QStringLiteral("、"));
    return {};
}

QVariant CsvGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        // value gives an empty cell where a row is shorter than the widest one.
        return shown(index.column() == 0 ? mark(row) : mRows.at(row).value(index.column() - 1));
    case Qt::ToolTipRole:
        // Every cell of a row carries the row's mark as its tooltip.
        return shown(mark(row));
    case Qt::BackgroundRole:
        // Colours follow the same order as mark: grey for merged, red for refused, yellow for
        // mended.
        if (mChecked.at(row).partOfRow >= 0)
            return QColor(230, 230, 230);
        if (!mChecked.at(row).refusals.isEmpty())
            return QColor(255, 205, 205);
        if (!mChecked.at(row).repairs.isEmpty())
            return QColor(255, 243, 190);
        return {};
    default:
        return {};
    }
}

QVariant CsvGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral("確認") : mColumnNames.value(section - 1);
}
