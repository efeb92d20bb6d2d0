#pragma once

#include "check/PrintCheckSettings.h"

#include <QDialog>
#include <QMap>

class Dialogs;
class QCheckBox;
class QSpinBox;

// "印刷前の確認の設定": which kinds the check before a print looks for, and how
// many days back a parcel to the same destination counts as already sent.
class PrintCheckSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrintCheckSettingsDialog(QWidget *parent = nullptr);

    // Shows the settings of the file and saves them when confirmed; a file
    // that cannot be written is told about through the dialogs.
    static void edit(const QString &path, Dialogs &dialogs, QWidget *parent);

    void setSettings(const PrintCheckSettings &settings);
    PrintCheckSettings settings() const;

    QCheckBox *kindBox(FindingKind kind) const { return mKinds.value(kind); }
    QSpinBox *daysBox() const { return mDays; }

private:
    QMap<FindingKind, QCheckBox *> mKinds;
    QSpinBox *mDays;
};
