#pragma once

#include "app/Dialogs.h"

#include <QDialog>

class QLabel;
class QTableWidget;
class QPushButton;

// "印刷前の確認": what the check before a print found, a line per finding
// (label, finding, what to do), the chosen one in full below the list, with "このまま印刷", "修正する" (for the row
// chosen; a double click does the same) and "キャンセル".
class PrintCheckDialog : public QDialog
{
    Q_OBJECT

public:
    PrintCheckDialog(const QList<QStringList> &rows, QWidget *parent = nullptr);

    Dialogs::FindingsAnswer answer() const { return mAnswer; }

    QTableWidget *findingsTable() const { return mTable; }
    QLabel *detail() const { return mDetail; }
    QPushButton *printAnywayButton() const { return mPrintAnyway; }
    QPushButton *fixButton() const { return mFix; }
    QPushButton *cancelButton() const { return mCancel; }

private:
    // The chosen finding in full, its cells a line each.
    void showDetail();
    void finish(Dialogs::FindingsAnswer::Action action);

    QTableWidget *mTable;
    QPushButton *mPrintAnyway;
    QPushButton *mFix;
    QPushButton *mCancel;
    QLabel *mDetail;
    Dialogs::FindingsAnswer mAnswer;
};
