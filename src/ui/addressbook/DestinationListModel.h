#pragma once

#include "addressbook/DestinationRow.h"

#include <QAbstractTableModel>
#include <QList>

// The destination list's rows for its view: name, postal code, address and
// phone, with a check box in the first column. A tick is kept in the given
// list of ticked IDs, in ticking order, so it outlives every new set of rows.
class DestinationListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole;

    explicit DestinationListModel(QList<int> &checkedIds, QObject *parent = nullptr);

    void setRows(const QList<DestinationRow> &rows);
    int idAt(int row) const { return mRows.at(row).id; }
    bool isChecked(int row) const;
    // Ticks or unticks the row; a new tick goes to the end of the ticked IDs.
    void setChecked(int row, bool checked);
    // Ticks every row in row order, or unticks them all.
    void setAllChecked(bool checked);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<int> &mCheckedIds;
    QList<DestinationRow> mRows;
};
