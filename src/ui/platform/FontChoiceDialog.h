#pragma once

#include "app/FontChoice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The font dialog: a face from the fonts a print can use, a size in whole
// points, bold, italic, underline and strike-out, and the text colour.
class FontChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    FontChoiceDialog(const QStringList &families, const FontChoice &initial,
                     QWidget *parent = nullptr);

    FontChoice choice() const;

private:
    void chooseColour();
    void showSample();

    QListWidget *mFamilies;
    QComboBox *mSize;
    QCheckBox *mBold;
    QCheckBox *mItalic;
    QCheckBox *mUnderline;
    QCheckBox *mStrikeOut;
    QPushButton *mColourButton;
    QLabel *mSample;
    QColor mColour;
};
