#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The left-hand page "印刷設定": the sender list, the fixed items, the amount
// and the options that the settings file keeps.
class PrintSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit PrintSettingsPage(QWidget *parent = nullptr);

    QGroupBox *companylist() const { return mCompanyList; }
    QLineEdit *fixitem(int number) const { return mFixItems.at(number - 1); }
    QLabel *fixitemLabel(int number) const { return mFixItemLabels.at(number - 1); }
    QLineEdit *fixkingaku() const { return mFixKingaku; }
    QCheckBox *itemFixBox() const { return mCheckBox3; }
    QCheckBox *yenMarkBox() const { return mCheckBox4; }
    QCheckBox *noHistoryBox() const { return mCheckBox5; }
    int zipOption() const;
    void setZipOption(int index);

signals:
    // The label beside fixed item field 1 to 5 was clicked: pick a phrase for it.
    void fixitemLabelClicked(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *mCompanyList;
    QList<QLineEdit *> mFixItems;
    QList<QLabel *> mFixItemLabels;
    QLineEdit *mFixKingaku;
    QCheckBox *mCheckBox3;
    QCheckBox *mCheckBox4;
    QCheckBox *mCheckBox5;
    QButtonGroup *mZipOption;
};
