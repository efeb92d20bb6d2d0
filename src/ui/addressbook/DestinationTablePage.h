#pragma once

#include <QWidget>

class QAbstractItemModel;
class QTableView;

// The right-hand page "お届け先リスト": the destination list's own rows and
// ticks in a wide table, so long names and addresses show whole.
class DestinationTablePage : public QWidget
{
    Q_OBJECT

public:
    explicit DestinationTablePage(QAbstractItemModel *destinations, QWidget *parent = nullptr);

    QTableView *table() const { return mTable; }

private:
    QTableView *mTable;
};
