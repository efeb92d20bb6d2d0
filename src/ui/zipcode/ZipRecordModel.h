#pragma once

#include "store/ZipRecords.h"

#include <QAbstractTableModel>

// The rows of a postal-code search as a table: code, prefecture, city and
// town area. Texts are made only for the cells the view shows, so the whole
// table fills the view at once. Headers are blank.
class ZipRecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(ZipRecords records);
    void clear() { setRecords({}); }
    const ZipRecords &records() const { return mRecords; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    ZipRecords mRecords;
};
