#pragma once

#include "orders/OrderBook.h"

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QTableWidget;

// "伝票番号の読み取り": the printed labels in print order, the caret in the
// slip-number field. A barcode scanner that types the digits and Enter (or
// the keyboard) fills the current label and moves on to the next one without
// a number; a number that is wrong or another label's is refused on the spot,
// with a beep, and stays selected for the next reading to replace.
class SlipReaderDialog : public QDialog
{
public:
    SlipReaderDialog(OrderBook &book, bool checkDigit,
                     const QList<OrderBook::PrintedLabel> &labels, Dialogs &dialogs,
                     QWidget *parent = nullptr);

    // The label the next number goes to; -1 when every label has one.
    int currentRow() const { return mCurrent; }

private:
    void take();
    void moveTo(int row);
    int nextWithoutSlip(int from) const;

    OrderBook &mBook;
    bool mCheckDigit;
    Dialogs &mDialogs;
    QList<OrderBook::PrintedLabel> mLabels;
    QTableWidget *mTable;
    QLineEdit *mNumber;
    QLabel *mProblem;
    int mCurrent = -1;
};
