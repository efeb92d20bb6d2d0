#pragma once

#include <QToolBar>

class QMainWindow;

class MainActions;
class NumberEdit;
class QButtonGroup;
class QCheckBox;
class QDateEdit;

// The tool strip across the top: print and view commands, the whole-form
// offsets, the number of copies, the paper variant and the print date. It puts
// itself on the window in two tool bars, the second one from the number of
// copies on. A window too narrow for both side by side shows the second below
// the first, so no field is left out of sight behind an extension button.
class ToolStrip : public QToolBar
{
    Q_OBJECT

public:
    ToolStrip(const MainActions &actions, QMainWindow *window);

    NumberEdit *ofxbox() const { return mOfx; }
    NumberEdit *ofybox() const { return mOfy; }
    QCheckBox *previewOpt1() const { return mPreviewOpt1; }
    NumberEdit *copies() const { return mCopies; }
    QDateEdit *printDate() const { return mPrintDate; }
    QCheckBox *noDateBox() const { return mCheckBox2; }
    // "用紙の種類": the paper variants, by their index 0 to 3.
    QButtonGroup *paperGroup() const { return mPaper; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitRows();

    QMainWindow *mWindow;
    QToolBar *mPrintRow;
    NumberEdit *mOfx;
    NumberEdit *mOfy;
    QCheckBox *mPreviewOpt1;
    NumberEdit *mCopies;
    QDateEdit *mPrintDate;
    QCheckBox *mCheckBox2;
    QButtonGroup *mPaper;
};
