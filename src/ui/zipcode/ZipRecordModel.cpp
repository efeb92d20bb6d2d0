/*
 * Presents the held records as a flat table with one column per record field. Display text is
 * produced only when a cell is asked for, and all rows are replaced at once through a model reset.
 */
#include "zipcode/ZipRecordModel.h"

void ZipRecordModel::setRecords(ZipRecords records)
{
    beginResetModel();
    mRecords = std::move(records);
    endResetModel();
}

int ZipRecordModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child query, and a flat table answers that with no rows.
    return parent.isValid() ? 0 : int(mRecords.size());
}

int ZipRecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ZipRecords::FieldCount;
}

QVariant ZipRecordModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return mRecords.field(index.row(), ZipRecords::Field(index.column())).toString();
}

QVariant ZipRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The rows have no heading: the vertical header is the grid's blank first column.
    static const QStringList headings = {QStringLiteral("郵便番号"), QStringLiteral("都道府県"),
                                         QStringLiteral("市区町村"), QStringLiteral("町域")};
    // Vertical and out-of-range sections get an empty string rather than an invalid variant.
    if (orientation == Qt::Vertical || section < 0 || section >= headings.size())
        return QString();
    return headings.at(section);
}
