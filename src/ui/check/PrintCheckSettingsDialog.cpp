/*
 * Shows one checkbox per finding kind, in the order of FindingKinds::all, and a day count for the
 * duplicate check. edit reads the settings file, runs the dialog modally, and writes the file only
 * on OK. setSettings and settings copy between the widgets and a PrintCheckSettings value.
 */
#include "check/PrintCheckSettingsDialog.h"

#include "app/Dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// What each kind looks for, as the box says it.
QString caption(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Overflow:
        return QStringLiteral("欄に収まらない文字、長すぎて切れる文字");
    case FindingKind::ZipCode:
        return QStringLiteral("全国の郵便番号にない郵便番号");
    case FindingKind::Prefecture:
        return QStringLiteral("郵便番号と合わない都道府県・市区町村");
    case FindingKind::Tel:
        return QStringLiteral("日本の番号になり得ない電話番号");
    case FindingKind::Missing:
        return QStringLiteral("名前・住所がない、代金引換額がない");
    case FindingKind::Duplicate:
        return QStringLiteral("同じ宛先・同じ品名の最近の送付");
    }
    // Reached only for a value outside the listed kinds, which gets an empty caption.
    return {};
}

} // namespace

PrintCheckSettingsDialog::PrintCheckSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , mDays(new QSpinBox(this))
{
    setObjectName(QStringLiteral("PrintCheckSettingsDialog"));
    setWindowTitle(QStringLiteral("印刷前の確認の設定"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("印刷の前に確かめる内容:"), this));
    for (const FindingKind kind : FindingKinds::all()) {
        auto *box = new QCheckBox(caption(kind), this);
        // The map is keyed by kind, so setSettings and settings walk the boxes in key order, not
        // in layout order.
        mKinds.insert(kind, box);
        layout->addWidget(box);
    }
    auto *form = new QFormLayout;
    // QSpinBox clamps out-of-range values, so a stored count above MaxDuplicateDays shows, and
    // saves back, as the maximum.
    mDays->setRange(0, PrintCheckSettings::MaxDuplicateDays);
    mDays->setSuffix(QStringLiteral(" 日"));
    form->addRow(QStringLiteral("送付済みとみなす期間（今日から遡る日数）:"), mDays);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The day count can be edited only while the duplicate check is ticked.
    connect(mKinds.value(FindingKind::Duplicate), &QCheckBox::toggled, mDays, &QWidget::setEnabled);
    // The dialog starts from default settings even when used without edit.
    setSettings({});
}

void PrintCheckSettingsDialog::edit(const QString &path, Dialogs &dialogs, QWidget *parent)
{
    PrintCheckSettingsDialog dialog(parent);
    dialog.setSettings(PrintCheckSettings::read(path));
    // Cancel leaves the file as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.settings().write(path))
        dialogs.messageBox(
            QStringLiteral("確認"),
            QStringLiteral("印刷前の確認の設定を保存できませんでした。\r\n%1").arg(path));
}

void PrintCheckSettingsDialog::setSettings(const PrintCheckSettings &settings)
{
    for (auto kind = mKinds.cbegin(); kind != mKinds.cend(); ++kind)
        kind.value()->setChecked(settings.isOn(kind.key()));
    mDays->setValue(settings.duplicateDays);
    // Set directly because setChecked emits toggled only when the state changes; a box already in
    // the state would leave the day box enabled wrongly.
    mDays->setEnabled(settings.isOn(FindingKind::Duplicate));
}

PrintCheckSettings PrintCheckSettingsDialog::settings() const
{
    PrintCheckSettings settings;
    for (auto kind = mKinds.cbegin(); kind != mKinds.cend(); ++kind)
        settings.setOn(kind.key(), kind.value()->isChecked());
    // The day count is kept even when the duplicate check is off, so it comes back when the check
    // is ticked again.
    settings.duplicateDays = mDays->value();
    return settings;
}
