#include "check/PrintCheckDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PrintCheckDialog::PrintCheckDialog(const QList<QStringList> &rows, QWidget *parent)
    : QDialog(parent)
    , mTable(new QTableWidget(int(rows.size()), 3, this))
    , mPrintAnyway(new QPushButton(QStringLiteral("このまま印刷"), this))
    , mFix(new QPushButton(QStringLiteral("修正する"), this))
    , mCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setObjectName(QStringLiteral("PrintCheckDialog"));
    setWindowTitle(QStringLiteral("印刷前の確認"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("印刷する前に、次の%1件を確かめてください。").arg(rows.size()), this));

    mTable->setHorizontalHeaderLabels(
        {QStringLiteral("宛先"), QStringLiteral("確認内容"), QStringLiteral("対処")});
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setWordWrap(true);
    mTable->verticalHeader()->hide();
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QTableWidgetItem(rows.at(row).value(column));
            cell->setToolTip(cell->text());
            mTable->setItem(row, column, cell);
        }
    }
    mTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    mTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    mTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    mTable->resizeRowsToContents();
    mTable->selectRow(0);
    layout->addWidget(mTable);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(mPrintAnyway, QDialogButtonBox::AcceptRole);
    buttons->addButton(mFix, QDialogButtonBox::ActionRole);
    buttons->addButton(mCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Enter does not print past the findings by accident.
    mPrintAnyway->setAutoDefault(false);
    mFix->setDefault(true);
    mFix->setEnabled(!rows.isEmpty());

    connect(mPrintAnyway, &QPushButton::clicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::PrintAnyway); });
    connect(mFix, &QPushButton::clicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::Fix); });
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mTable, &QTableWidget::cellDoubleClicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::Fix); });
    connect(mTable, &QTableWidget::itemSelectionChanged, this,
            [this] { mFix->setEnabled(mTable->currentRow() >= 0); });
    resize(760, 360);
}

void PrintCheckDialog::finish(Dialogs::FindingsAnswer::Action action)
{
    mAnswer = {action, action == Dialogs::FindingsAnswer::Action::Fix ? mTable->currentRow() : -1};
    if (action == Dialogs::FindingsAnswer::Action::Fix && mAnswer.row < 0)
        return;
    accept();
}
