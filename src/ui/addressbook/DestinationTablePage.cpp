/*
 * Shows the destinations model it is given in a read-only table where one whole row is selected at
 * a time, and fills its page edge to edge; the view does not take ownership of the model.
 */
#include "addressbook/DestinationTablePage.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

DestinationTablePage::DestinationTablePage(QAbstractItemModel *destinations, QWidget *parent)
    : QWidget(parent)
    , mTable(new QTableView)
{
    setObjectName(QStringLiteral("TabSheet5"));
    mTable->setObjectName(QStringLiteral("atesakiGrid"));
    mTable->setModel(destinations);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the same height, so the view never measures the rows.
    mTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    // Columns 0 and 2 get fixed starting widths, and the last column stretches over whatever width
    // is left.
    mTable->setColumnWidth(0, 220);
    mTable->setColumnWidth(2, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTable);
}
