/*
 * Builds the main window's top strip as two tool bars and keeps them fitting the window's width.
 * The constructor fills this bar with the print, preview and exit actions and the two offset
 * fields. It fills a second bar with the copies, the paper choice and the print date, adds both
 * bars to the window and filters the window's events. Each resize of the window calls fitRows,
 * which puts a tool bar break before the second bar when the two bars do not fit side by side and
 * takes the break away once they do.
 */
#include "mainwindow/ToolStrip.h"

#include "mainwindow/MainActions.h"
#include "waybill/PaperVariants.h"
#include "widgets/NumberEdit.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>

namespace {

template <typename T> T *named(T *widget, const char *name)
{
    // The same pointer comes back, so a widget can be made and named inside one expression, as the
    // member initialisers do.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

NumberEdit *numberField(const char *name, double minimum, double maximum, int decimals)
{
    // A minus sign is accepted only when the minimum is below zero: ("ofxbox", -300, 300, 1) gives
    // one decimal, a minus and limits -300 to 300, while ("NumberEdit1", 1, 1000, 0) gives whole
    // numbers with no minus.
    auto *field = named(new NumberEdit, name);
    field->setFigure(decimals);
    field->setValidMinus(minimum < 0);
    field->setMinimum(minimum);
    field->setMaximum(maximum);
    field->setLimit(true);
    field->setIncrement(1);
    field->setAllowKeys(true);
    field->setFixedWidth(64);
    return field;
}

// A caption above a numeric field with its up-down buttons.
QWidget *captioned(const QString &caption, NumberEdit *field, const char *upDownName)
{
    auto *group = new QWidget;
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setHorizontalSpacing(0);
    // The caption spans both columns of row 0, and the field and its up-down buttons share row 1
    // below it.
    layout->addWidget(new QLabel(caption), 0, 0, 1, 2);
    layout->addWidget(field, 1, 0);
    layout->addWidget(named(new UpDown(field), upDownName), 1, 1);
    return group;
}

// The paper variants as radio buttons in two rows, the first one chosen.
QWidget *paperChoice(QButtonGroup *buttons)
{
    // Radio buttons have no visible frame here, so the group gets an accessible name for screen
    // readers.
    auto *group = named(new QWidget, "RadioGroup2");
    group->setAccessibleName(QStringLiteral("用紙の種類"));
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setVerticalSpacing(0);
    const QStringList &names = PaperVariants::names();
    for (int i = 0; i < names.size(); ++i) {
        auto *radio = new QRadioButton(names[i]);
        // Each button's id is its index in PaperVariants::names(), which is what paperGroup()
        // callers read back as the variant.
        buttons->addButton(radio, i);
        // Button i goes to row i / 2, column i % 2; with four names, 0 and 1 fill row 0 and 2 and
        // 3 fill row 1.
        layout->addWidget(radio, i / 2, i % 2);
    }
    // This needs at least one paper variant, since button(0) must exist.
    buttons->button(0)->setChecked(true);
    return group;
}

} // namespace

ToolStrip::ToolStrip(const MainActions &actions, QMainWindow *window)
    : QToolBar(window)
    , mWindow(window)
    , mPrintRow(named(new QToolBar(window), "ToolBar2"))
    , mOfx(numberField("ofxbox", -300, 300, 1))
    , mOfy(numberField("ofybox", -300, 300, 1))
    , mPreviewOpt1(named(new QCheckBox(QStringLiteral("全体位置も反映させる")), "previewOpt1"))
    , mCopies(numberField("NumberEdit1", 1, 1000, 0))
    , mPrintDate(named(new QDateEdit, "DateTimePicker1"))
    , mCheckBox2(named(new QCheckBox(QStringLiteral("印刷しない")), "CheckBox2"))
    , mPaper(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ToolBar1"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char *name :
         {"ActionPrint1", "ActionPrint2", "ActionPreview", "SpeedButton4", "ActionSofu"}) {
        // Actions are looked up by name in MainActions and appear on the bar in this list's order.
        addAction(actions.action(QString::fromLatin1(name)));
    }
    addSeparator()->setObjectName(QStringLiteral("Bevel3"));
    addAction(actions.action(QStringLiteral("ActionExit")));
    addSeparator();
    addWidget(captioned(QStringLiteral("左右位置(mm)"), mOfx, "UpDown1"));
    addWidget(captioned(QStringLiteral("上下位置(mm)"), mOfy, "UpDown2"));
    addWidget(mPreviewOpt1);

    mPrintRow->setMovable(false);
    // Copies start at 1, the field's minimum.
    mCopies->setValue(1);
    mPrintRow->addWidget(captioned(QStringLiteral("枚数(単票時)"), mCopies, "UpDown3"));
    mPrintRow->addWidget(named(new QLabel(QStringLiteral("用紙の種類")), "Label11"));
    mPrintRow->addWidget(paperChoice(mPaper));
    mPrintRow->addSeparator();
    mPrintDate->setCalendarPopup(true);
    mPrintDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // "指定した日付で印刷する [date]", then "日付指定 □印刷しない": each label
    // beside what it names, with room between the two.
    auto *printDateLabel = named(new QLabel(QStringLiteral("指定した日付で印刷する")), "Label19");
    auto *dateChoiceLabel = named(new QLabel(QStringLiteral("日付指定")), "Label40");
    printDateLabel->setContentsMargins(0, 0, 4, 0);
    dateChoiceLabel->setContentsMargins(12, 0, 4, 0);
    mPrintRow->addWidget(printDateLabel);
    mPrintRow->addWidget(mPrintDate);
    mPrintRow->addWidget(dateChoiceLabel);
    mPrintRow->addWidget(mCheckBox2);

    // Both bars are added in this order, so the print row comes after this bar and can drop below
    // it when a break is inserted.
    window->addToolBar(this);
    window->addToolBar(mPrintRow);
    // Without this filter, eventFilter would never see the window's resizes.
    window->installEventFilter(this);
}

bool ToolStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mWindow && event->type() == QEvent::Resize)
        fitRows();
    // The base result is returned, so the resize still reaches the window.
    return QToolBar::eventFilter(watched, event);
}

void ToolStrip::fitRows()
{
    // With size hints of 700 and 500 and a window 1100 wide, 1200 > 1100 gives two rows. Checking
    // toolBarBreak first means a break is added at most once and removed only if present.
    const bool oneRow = sizeHint().width() + mPrintRow->sizeHint().width() <= mWindow->width();
    if (oneRow && mWindow->toolBarBreak(mPrintRow))
        mWindow->removeToolBarBreak(mPrintRow);
    else if (!oneRow && !mWindow->toolBarBreak(mPrintRow))
        mWindow->insertToolBarBreak(mPrintRow);
}
