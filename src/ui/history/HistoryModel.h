#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The rows of the history grid, columns 1 to 9 of the grid as model columns 0
// to 8. With no rows it still holds one empty row below the headings.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HistoryModel(int edition, QObject *parent = nullptr);

    void setRows(QList<QStringList> rows);
    // The headings' arrows follow this key.
    void setSortKey(int key);
    // The history ID of a row, empty for the empty row.
    QString id(int row) const;
    // The row of a history ID; -1 when it is not listed.
    int rowOf(const QString &id) const;
    // The rows read, without the empty row of an empty history.
    int recordCount() const { return int(mRows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    int mEdition;
    QStringList mHeadings;
    QList<QStringList> mRows;
    int mSortKey = 0;
};
