#include "zipcode/ZipRecordModel.h"

void ZipRecordModel::setRecords(ZipRecords records)
{
    beginResetModel();
    mRecords = std::move(records);
    endResetModel();
}

int ZipRecordModel::rowCount(const QModelIndex &parent) const
{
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

QVariant ZipRecordModel::headerData(int, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return QString();
    return {};
}
