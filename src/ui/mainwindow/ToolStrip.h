#pragma once

#include <QToolBar>

class MainActions;
class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QSpinBox;

// The tool strip across the top: print and view commands, the whole-form
// offsets, the number of copies, the paper variant and the print date.
class ToolStrip : public QToolBar
{
    Q_OBJECT

public:
    ToolStrip(const MainActions &actions, QWidget *parent = nullptr);

    QDoubleSpinBox *ofxbox() const { return mOfx; }
    QDoubleSpinBox *ofybox() const { return mOfy; }
    QCheckBox *previewOpt1() const { return mPreviewOpt1; }
    QSpinBox *copies() const { return mCopies; }
    QDateEdit *printDate() const { return mPrintDate; }
    QCheckBox *noDateBox() const { return mCheckBox2; }

private:
    QDoubleSpinBox *mOfx;
    QDoubleSpinBox *mOfy;
    QCheckBox *mPreviewOpt1;
    QSpinBox *mCopies;
    QDateEdit *mPrintDate;
    QCheckBox *mCheckBox2;
};
