#include "mainwindow/ToolStrip.h"

#include "mainwindow/MainActions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDoubleSpinBox *offsetBox(const char *name)
{
    auto *box = named(new QDoubleSpinBox, name);
    box->setRange(-300, 300);
    box->setDecimals(1);
    box->setSingleStep(1);
    return box;
}

// A caption above a control, as the strip's groups are laid out.
QWidget *captioned(const QString &caption, QWidget *control)
{
    auto *group = new QWidget;
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(new QLabel(caption), 0, 0);
    layout->addWidget(control, 1, 0);
    return group;
}

} // namespace

ToolStrip::ToolStrip(const MainActions &actions, QWidget *parent)
    : QToolBar(parent)
    , mOfx(offsetBox("ofxbox"))
    , mOfy(offsetBox("ofybox"))
    , mPreviewOpt1(named(new QCheckBox(QStringLiteral("全体位置も反映させる")), "previewOpt1"))
    , mCopies(named(new QSpinBox, "NumberEdit1"))
    , mPrintDate(named(new QDateEdit, "DateTimePicker1"))
    , mCheckBox2(named(new QCheckBox(QStringLiteral("印刷しない")), "CheckBox2"))
{
    setObjectName(QStringLiteral("ToolBar1"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char *name : {"ActionPrint1", "ActionPrint2", "ActionPreview", "SpeedButton4",
                             "ActionSofu"}) {
        addAction(actions.action(QString::fromLatin1(name)));
    }
    addSeparator()->setObjectName(QStringLiteral("Bevel3"));
    addAction(actions.action(QStringLiteral("ActionExit")));
    addSeparator();
    addWidget(captioned(QStringLiteral("左右位置(mm)"), mOfx));
    addWidget(captioned(QStringLiteral("上下位置(mm)"), mOfy));
    addWidget(mPreviewOpt1);
    addSeparator();
    mCopies->setRange(1, 1000);
    addWidget(captioned(QStringLiteral("枚数(単票時)"), mCopies));
    auto *paper = named(new QComboBox, "RadioGroup2");
    auto *paperLabel = named(new QLabel(QStringLiteral("用紙の種類")), "Label11");
    addWidget(paperLabel)->setVisible(false);
    addWidget(paper)->setVisible(false);
    addSeparator();
    mPrintDate->setCalendarPopup(true);
    mPrintDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    addWidget(named(new QLabel(QStringLiteral("指定した日付で印刷する")), "Label19"));
    addWidget(named(new QLabel(QStringLiteral("日付指定")), "Label40"));
    addWidget(mPrintDate);
    addWidget(mCheckBox2);
}
