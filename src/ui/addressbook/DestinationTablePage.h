#pragma once

#include "addressbook/DestinationRow.h"

#include <QList>
#include <QWidget>

class QTableWidget;

// The right-hand page "お届け先リスト": the destinations the list shows, in a
// wide table with every address column side by side and the ID.
class DestinationTablePage : public QWidget
{
    Q_OBJECT

public:
    explicit DestinationTablePage(QWidget *parent = nullptr);

    void setRows(const QList<DestinationRow> &rows);
    QTableWidget *table() const { return mTable; }

private:
    QTableWidget *mTable;
};
