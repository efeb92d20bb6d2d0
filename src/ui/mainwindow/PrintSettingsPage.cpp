/*
 * Builds the print settings page out of widgets with fixed object names, so that lookups by name
 * can find them. Each of the five fixed item labels reports a left click through
 * fixitemLabelClicked with its 1-based number. The zip option group is read and set by button id,
 * and the date format group is built but kept hidden.
 */
#include "mainwindow/PrintSettingsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, so a widget can be created and named inline in the member
// initializer list.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Button ids are the choice indexes, and the first choice starts checked. This needs at least one
// choice, since button(0) is dereferenced.
QGroupBox *radioGroup(const char *name, const QString &caption, const QStringList &choices,
                      QButtonGroup *buttons)
{
    auto *box = named(new QGroupBox(caption), name);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < choices.size(); ++i) {
        auto *radio = new QRadioButton(choices[i]);
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    buttons->button(0)->setChecked(true);
    return box;
}

} // namespace

PrintSettingsPage::PrintSettingsPage(QWidget *parent)
    : QWidget(parent)
    , mCompanyList(named(new QGroupBox(QStringLiteral("companylist")), "companylist"))
    , mFixKingaku(named(new QLineEdit, "fixkingaku"))
    , mCheckBox3(
          named(new QCheckBox(QStringLiteral("依頼人・通信欄・金額を固定する")), "CheckBox3"))
    , mCheckBox4(
          named(new QCheckBox(QStringLiteral("金額に\\をつける(変更後はデータの再編集が必要)")),
                "CheckBox4"))
    , mCheckBox5(named(new QCheckBox(QStringLiteral("送付履歴に記録しない")), "CheckBox5"))
    , mZipOption(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    // The company list box only gets an empty vertical layout here. A stretch of 1 gives it the
    // page's spare height.
    new QVBoxLayout(mCompanyList);
    layout->addWidget(mCompanyList, 1);

    auto *items = named(new QGroupBox(QStringLiteral("通信欄")), "GroupBox9");
    auto *form = new QFormLayout(items);
    // The label names are not in numeric order; item number n takes labelNames[n - 1].
    const char *labelNames[] = {"Label6", "Label5", "Label3", "Label2", "Label7"};
    for (int number = 1; number <= 5; ++number) {
        auto *label =
            named(new QLabel(QStringLiteral("通信欄%1:").arg(number)), labelNames[number - 1]);
        auto *field = new QLineEdit;
        field->setObjectName(QStringLiteral("fixitem%1").arg(number));
        label->setCursor(Qt::PointingHandCursor);
        // The filter routes clicks on the labels to eventFilter.
        label->installEventFilter(this);
        mFixItemLabels.append(label);
        mFixItems.append(field);
        form->addRow(label, field);
    }
    form->addRow(named(new QLabel(QStringLiteral("金額:")), "Label15"), mFixKingaku);
    layout->addWidget(items);
    layout->addWidget(mCheckBox3);
    layout->addWidget(mCheckBox4);
    layout->addWidget(mCheckBox5);

    layout->addWidget(radioGroup("configZipOpt1", QStringLiteral("郵便番号からの変換時"),
                                 {QStringLiteral("都道府県名を入れる"), QStringLiteral("入れない")},
                                 mZipOption));
    // No member keeps this button group, so its first choice stays checked.
    auto *dateFormat =
        radioGroup("configDateOpt1", QStringLiteral("日付のフォーマット"),
                   {QStringLiteral("西暦"), QStringLiteral("和暦")}, new QButtonGroup(this));
    dateFormat->hide();
    layout->addWidget(dateFormat);
}

bool PrintSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A watched object that is not a label casts to nullptr and is not found. The third label,
        // for example, has index 2 and emits 3.
        const qsizetype index = mFixItemLabels.indexOf(qobject_cast<QLabel *>(watched));
        if (index >= 0)
            emit fixitemLabelClicked(int(index) + 1);
    }
    // The click is passed on, not consumed.
    return QWidget::eventFilter(watched, event);
}

int PrintSettingsPage::zipOption() const
{
    // Returns the choice index; the first one is checked from construction.
    return mZipOption->checkedId();
}

void PrintSettingsPage::setZipOption(int index)
{
    // Any index other than 1, such as -1 or 5, selects the first choice.
    mZipOption->button(index == 1 ? 1 : 0)->setChecked(true);
}
