#include "addressbook/DestinationTablePage.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

DestinationTablePage::DestinationTablePage(QWidget *parent)
    : QWidget(parent)
    , mTable(new QTableWidget)
{
    setObjectName(QStringLiteral("TabSheet5"));
    mTable->setObjectName(QStringLiteral("atesakiGrid"));
    mTable->setColumnCount(9);
    mTable->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("お名前1"), QStringLiteral("お名前2"),
         QStringLiteral("郵便番号"), QStringLiteral("都道府県"), QStringLiteral("市区町村"),
         QStringLiteral("町名番地"), QStringLiteral("建物等"), QStringLiteral("電話番号")});
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTable);
}

void DestinationTablePage::setRows(const QList<DestinationRow> &rows)
{
    mTable->setUpdatesEnabled(false);
    mTable->clearContents();
    mTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const DestinationRow &row = rows[r];
        const QString texts[] = {QString::number(row.id),
                                 row.namae1,
                                 row.namae2,
                                 row.zipcode,
                                 row.area,
                                 row.city,
                                 row.location,
                                 row.building,
                                 row.tel};
        for (int c = 0; c < 9; ++c)
            mTable->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    mTable->setUpdatesEnabled(true);
}
