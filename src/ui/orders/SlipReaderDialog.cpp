/*
 * Builds the slip-reading dialog: a read-only table of the printed labels, one row per label in
 * the given order, with a number field below it. The constructor fills the table and selects the
 * first label without a slip. Each Enter in the field runs take, which hands the text to
 * OrderBook::assignSlip for the current label's history id. An empty reply stores the normalized
 * slip in both mLabels and the table, and moves on to the next label without one. A non-empty
 * reply is shown in red with a beep. mCurrent, shared by take and moveTo, is -1 once every label
 * has a slip; after that, Enter only beeps.
 */
#include "orders/SlipReaderDialog.h"

#include "orders/SlipNumber.h"
#include "platform/ErrorBoundary.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indexes of the table; Columns counts them and sizes both the table and the fill loop, so
// the header labels and each row's texts must follow this order.
enum Column
{
    Order,
    Name,
    Number,
    Slip,
    Columns
};

} // namespace

SlipReaderDialog::SlipReaderDialog(OrderBook &book, bool checkDigit,
                                   const QList<OrderBook::PrintedLabel> &labels, Dialogs &dialogs,
                                   QWidget *parent)
    : QDialog(parent)
    , mBook(book)
    , mCheckDigit(checkDigit)
    , mDialogs(dialogs)
    , mLabels(labels)
{
    setWindowTitle(QStringLiteral("伝票番号の読み取り"));
    // One row per label; mLabels keeps the copy that take updates alongside the table.
    mTable = new QTableWidget(int(labels.size()), Columns);
    mTable->setObjectName(QStringLiteral("labels"));
    mTable->setHorizontalHeaderLabels({QStringLiteral("順"), QStringLiteral("お届け先"),
                                       QStringLiteral("受注番号"), QStringLiteral("伝票番号")});
    // Cells cannot be edited, so slips enter only through take, which keeps mLabels and the table
    // in step.
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->verticalHeader()->hide();
    for (int row = 0; row < labels.size(); ++row) {
        const OrderBook::PrintedLabel &label = labels[row];
        // The order column counts from 1: row 0 shows "1".
        const QStringList texts{QString::number(row + 1), label.name, label.orderNumber,
                                label.slip};
        for (int column = 0; column < Columns; ++column)
            mTable->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    mTable->resizeColumnsToContents();
    mTable->horizontalHeader()->setStretchLastSection(true);

    mNumber = new QLineEdit;
    mNumber->setObjectName(QStringLiteral("slipNumber"));
    mNumber->setAccessibleName(QStringLiteral("伝票番号"));
    mProblem = new QLabel;
    mProblem->setObjectName(QStringLiteral("problem"));
    mProblem->setStyleSheet(QStringLiteral("color: #c00000"));
    mProblem->setWordWrap(true);
    auto *hint = new QLabel(
        mCheckDigit ? QStringLiteral("伝票番号（12桁）をバーコードリーダーで読むか、入力してEnterを押してください。")
                    : QStringLiteral("伝票番号をバーコードリーダーで読むか、入力してEnterを押してください。"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    // Enter belongs to the number field, never to a default button.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTable, 1);
    layout->addWidget(hint);
    layout->addWidget(mNumber);
    layout->addWidget(mProblem);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(mNumber, &QLineEdit::returnPressed, this, &SlipReaderDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click makes that row current whether or not it already has a slip, and gives the caret
    // back to the field so the next reading goes there.
    connect(mTable, &QTableWidget::cellClicked, this, [this](int row, int) {
        moveTo(row);
        mNumber->setFocus();
    });
    // If every label already has a slip, this is moveTo(-1), which shows the completion message at
    // once.
    moveTo(nextWithoutSlip(0));
    mNumber->setFocus();
}

// Checks each row once, starting at from and wrapping past the end, so earlier rows still without
// a slip are found. For example, with 4 labels and from 3, it checks rows 3, 0, 1, 2. An empty
// list skips the loop and gives -1.
int SlipReaderDialog::nextWithoutSlip(int from) const
{
    for (int i = 0; i < mLabels.size(); ++i) {
        const int row = (from + i) % int(mLabels.size());
        if (mLabels[row].slip.isEmpty())
            return row;
    }
    return -1;
}

void SlipReaderDialog::moveTo(int row)
{
    mCurrent = row;
    if (row < 0) {
        mTable->clearSelection();
        // The completion message drops the red used for problems; take sets the red again before
        // showing a problem.
        mProblem->setStyleSheet(QString());
        mProblem->setText(QStringLiteral("すべての伝票番号を登録しました。"));
        return;
    }
    mTable->selectRow(row);
    mTable->scrollToItem(mTable->item(row, 0));
}

void SlipReaderDialog::take()
{
    if (mCurrent < 0) {
        QApplication::beep();
        return;
    }
    const QString number = mNumber->text();
    QString problem;
    // An exception from the book is shown by reportErrors instead of leaving the slot.
    reportErrors(mDialogs, [&] {
        problem = mBook.assignSlip(mLabels[mCurrent].historyId, number, mCheckDigit);
    });
    if (!problem.isEmpty()) {
        QApplication::beep();
        mProblem->setStyleSheet(QStringLiteral("color: #c00000"));
        mProblem->setText(problem);
        // Selecting the refused text lets the next scan's typing replace it.
        mNumber->selectAll();
        return;
    }
    const QString slip = SlipNumber::normalized(number);
    mLabels[mCurrent].slip = slip;
    mTable->item(mCurrent, Slip)->setText(slip);
    mProblem->clear();
    mNumber->clear();
    // The search begins after the row just filled, and wraps round to gaps before it.
    moveTo(nextWithoutSlip(mCurrent + 1));
}
