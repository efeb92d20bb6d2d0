/*
 * Fills a read-only three-column table from the findings, one row each, and shows the current
 * row's cells in full in a label below. The current row enables "修正する" and feeds the detail label.
 * finish stores the action, with the row for Fix only, and accepts. "キャンセル" rejects without
 * setting mAnswer, so callers read answer only after Accepted.
 */
#include "check/PrintCheckDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

PrintCheckDialog::PrintCheckDialog(const QList<QStringList> &rows, QWidget *parent)
    : QDialog(parent)
    , mTable(new QTableWidget(int(rows.size()), 3, this))
    , mPrintAnyway(new QPushButton(QStringLiteral("このまま印刷"), this))
    , mFix(new QPushButton(QStringLiteral("修正する"), this))
    , mCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , mDetail(new QLabel(this))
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
    // A line per finding, cut with "…"; its whole text is in the tooltip and below the list.
    mTable->setWordWrap(false);
    mTable->setTextElideMode(Qt::ElideRight);
    mTable->verticalHeader()->hide();
    mTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of one text line plus 8 pixels, since the text does not wrap.
    mTable->verticalHeader()->setDefaultSectionSize(mTable->fontMetrics().height() + 8);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            // value gives an empty cell for a row with fewer than three strings; strings past the
            // third are ignored.
            auto *cell = new QTableWidgetItem(rows.at(row).value(column));
            cell->setToolTip(cell->text());
            mTable->setItem(row, column, cell);
        }
    }
    // The label and the advice as wide as they need, within limits; the finding takes the rest.
    QHeaderView *columns = mTable->horizontalHeader();
    for (const auto &[column, widest] : {std::pair{0, 220}, std::pair{2, 260}}) {
        mTable->resizeColumnToContents(column);
        // Example: a label column whose content needs 300 pixels is cut to 220; one needing 150
        // keeps 150.
        columns->resizeSection(column, std::min(columns->sectionSize(column), widest));
    }
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(mTable);
    mDetail->setWordWrap(true);
    mDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(mDetail);
    // With no findings selectRow does nothing, currentRow stays -1, and showDetail clears the
    // label.
    mTable->selectRow(0);
    // Called directly because the selection signal is connected only below, so this first
    // selection notifies no one.
    showDetail();

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(mPrintAnyway, QDialogButtonBox::AcceptRole);
    buttons->addButton(mFix, QDialogButtonBox::ActionRole);
    buttons->addButton(mCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Enter does not print past the findings by accident.
    mPrintAnyway->setAutoDefault(false);
    mFix->setDefault(true);
    // With no findings there is no row to fix.
    mFix->setEnabled(!rows.isEmpty());

    connect(mPrintAnyway, &QPushButton::clicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::PrintAnyway); });
    connect(mFix, &QPushButton::clicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::Fix); });
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click makes its row current first, so Fix gets that row.
    connect(mTable, &QTableWidget::cellDoubleClicked, this,
            [this] { finish(Dialogs::FindingsAnswer::Action::Fix); });
    connect(mTable, &QTableWidget::itemSelectionChanged, this, [this] {
        // Fix stays enabled only while a row is current, so finish rarely meets row -1.
        mFix->setEnabled(mTable->currentRow() >= 0);
        showDetail();
    });
    resize(920, 420);
}

void PrintCheckDialog::showDetail()
{
    const int row = mTable->currentRow();
    if (row < 0) {
        mDetail->clear();
        return;
    }
    QStringList cells;
    for (int column = 0; column < mTable->columnCount(); ++column)
        cells.append(mTable->item(row, column)->text());
    mDetail->setText(cells.join(QStringLiteral("\n")));
}

void PrintCheckDialog::finish(Dialogs::FindingsAnswer::Action action)
{
    // Only Fix carries a row; PrintAnyway records -1.
    mAnswer = {action, action == Dialogs::FindingsAnswer::Action::Fix ? mTable->currentRow() : -1};
    // Fix with no current row leaves the dialog open.
    if (action == Dialogs::FindingsAnswer::Action::Fix && mAnswer.row < 0)
        return;
    accept();
}
