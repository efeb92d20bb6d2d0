#pragma once

#include "exchange/ImportRowCheck.h"

#include <QAbstractTableModel>
#include <QStringList>

// The CSV editor's grid: the file's rows as read, with a first column that
// says what the import would refuse or what was mended, coloured to match.
// Cells are made when shown, so a file of many thousand rows stays quick.
class CsvGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QStringList &columnNames, const QList<QStringList> &rows,
                 const QList<ImportRowCheck::CheckedRow> &checked);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of the first column: "取込不可: …", "補正: …", "同じ注文: …" or empty.
    QString mark(int row) const;

private:
    QStringList mColumnNames;
    QList<QStringList> mRows;
    QList<ImportRowCheck::CheckedRow> mChecked;
};
