/*
 * Builds the "設定値" group box, which shows one style item: a bold caption, three NumberEdit fields
 * for X, Y and character pitch, read-only font fields with a colour swatch, four arrow buttons in
 * a cross, and the "設定" and remove buttons. showItem fills the fields from a HeldItem, and
 * setCaption sets the caption and the arrow tooltips. One event filter serves two jobs. A click on
 * a font field becomes fontDialogRequested. On the arrow buttons it records the keyboard modifiers
 * of each press or key, and each later clicked signal, auto-repeats included, sends them with
 * arrowPressed.
 */
#include "styleeditor/StyleItemPanel.h"

#include "style/HeldItem.h"
#include "style/ItemFont.h"
#include "widgets/NumberEdit.h"

#include <QGridLayout>
#include <QInputEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named inside a
// member initialiser.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

NumberEdit *positionField(const char *name)
{
    auto *field = named(new NumberEdit, name);
    field->setFixedWidth(80);
    return field;
}

// The field is only for display: it takes no typing and no focus, and the pointing cursor marks it
// as clickable; eventFilter turns its release into the font dialog request.
QLineEdit *fontField(const char *name)
{
    auto *field = named(new QLineEdit, name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setCursor(Qt::PointingHandCursor);
    return field;
}

} // namespace

// The children are created without a parent; adding them to the grid layout below reparents them
// to this box.
StyleItemPanel::StyleItemPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("設定値"), parent)
    , mLabel12(named(new QLabel, "Label12"))
    , mCx(positionField("cx"))
    , mCy(positionField("cy"))
    , mCm(positionField("cm"))
    , mCs(fontField("cs"))
    , mCf(fontField("cf"))
    , mCb(fontField("cb"))
    , mCc(named(new QLabel, "cc"))
    , mButton41(named(new QPushButton(QStringLiteral("設定")), "Button41"))
    , mRemoveButton(named(new QPushButton(QStringLiteral("この項目を削除")), "removeItemButton"))
{
    setObjectName(QStringLiteral("GroupBox1"));
    QFont captionFont = mLabel12->font();
    captionFont.setBold(true);
    mLabel12->setFont(captionFont);
    // The swatch shows the item colour through its Window palette role, which is painted only
    // because autoFillBackground is on; showItem sets that colour.
    mCc->setFixedSize(40, 20);
    mCc->setFrameShape(QFrame::Box);
    mCc->setAutoFillBackground(true);
    mCc->setCursor(Qt::PointingHandCursor);

    auto *layout = new QGridLayout(this);
    layout->addWidget(mLabel12, 0, 0, 1, 4);
    // Rows 1 to 3 of the grid: the caption in column 0 and the field in column 1.
    const struct
    {
        const char *caption;
        QWidget *field;
    } rows[] = {{"位置(X)", mCx}, {"位置(Y)", mCy}, {"文字間:", mCm}};
    for (int row = 0; row < 3; ++row) {
        layout->addWidget(new QLabel(QString::fromUtf8(rows[row].caption)), row + 1, 0);
        layout->addWidget(rows[row].field, row + 1, 1);
    }
    // The arrow cross spans rows 1 to 3 and columns 2 to 3, beside the three numeric fields.
    layout->addWidget(buildArrows(), 1, 2, 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("サイズ:")), 4, 0);
    layout->addWidget(mCs, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("フォント名:")), 4, 2);
    layout->addWidget(mCf, 4, 3);
    layout->addWidget(new QLabel(QStringLiteral("修　　飾:")), 5, 0);
    layout->addWidget(mCb, 5, 1);
    layout->addWidget(new QLabel(QStringLiteral("フォント色:")), 5, 2);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(mCc);
    colourRow->addStretch();
    colourRow->addWidget(mButton41);
    layout->addLayout(colourRow, 5, 3);
    layout->addWidget(mRemoveButton, 6, 3, Qt::AlignRight);
    // Column 3 takes any extra width, so the font name field grows with the panel.
    layout->setColumnStretch(3, 1);

    connect(mButton41, &QPushButton::clicked, this, &StyleItemPanel::fontDialogRequested);
    connect(mRemoveButton, &QPushButton::clicked, this, &StyleItemPanel::removeRequested);
    // eventFilter treats any watched object that is not a button as a font field, so a filter
    // installed on another non-button widget would also open the font dialog.
    for (QWidget *fontField : std::initializer_list<QWidget *>{mCs, mCf, mCb, mCc})
        fontField->installEventFilter(this);
    // Starts with a default-constructed item, so the fields and the swatch show its values before
    // any item is chosen.
    showItem(HeldItem{});
}

// Lays the arrows out on a 3×3 grid: left at (1,0), right at (1,2), up at (0,1), down at (2,1).
QWidget *StyleItemPanel::buildArrows()
{
    auto *arrows = new QWidget;
    auto *grid = new QGridLayout(arrows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // In the order of Arrow.
    const struct
    {
        const char *name;
        const char *text;
        int row;
        int column;
    } places[] = {{"LeftBtn", "←", 1, 0},
                  {"RightBtn", "→", 1, 2},
                  {"Upbtn", "↑", 0, 1},
                  {"DownBtn", "↓", 2, 1}};
    // Arrow(i) and the append inside arrow() both depend on places following the order of Arrow,
    // so mArrows[i] is the button for Arrow(i).
    for (int i = 0; i < 4; ++i) {
        const auto &place = places[i];
        grid->addWidget(arrow(place.name, QString::fromUtf8(place.text), Arrow(i)), place.row,
                        place.column);
    }
    return arrows;
}

// The lambda captures the direction by value and reads mArrowModifiers only when clicked fires, so
// it sends the modifiers eventFilter recorded last.
QPushButton *StyleItemPanel::arrow(const char *name, const QString &text, Arrow direction)
{
    auto *button = named(new QPushButton(text), name);
    button->setFixedSize(32, 28);
    // Held down, a button keeps moving the item.
    button->setAutoRepeat(true);
    // After 400 ms held, the button clicks every 50 ms, and each click moves the item again with
    // the same modifiers.
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(50);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this,
            [this, direction] { emit arrowPressed(direction, mArrowModifiers); });
    mArrows.append(button);
    return button;
}

void StyleItemPanel::setCaption(const QString &caption)
{
    mLabel12->setText(caption);
    // The hints are indexed like mArrows (left, right, up, down). An empty caption clears all four
    // tooltips.
    const char *hints[] = {"を左に移動", "を右に移動", "を上に移動", "を下に移動"};
    for (int i = 0; i < 4; ++i)
        mArrows.at(i)->setToolTip(caption.isEmpty() ? QString()
                                                    : caption + QString::fromUtf8(hints[i]));
}

QString StyleItemPanel::caption() const
{
    return mLabel12->text();
}

// The three numbers are shown through toShortText and the font texts as stored; the colour code
// becomes the swatch's background through ItemFont::colourOf.
void StyleItemPanel::showItem(const HeldItem &item)
{
    mCx->setText(item.x.toShortText());
    mCy->setText(item.y.toShortText());
    mCm->setText(item.pitch.toShortText());
    mCs->setText(item.sizeText);
    mCf->setText(item.fontName);
    mCb->setText(item.decoration);
    QPalette palette = mCc->palette();
    palette.setColor(QPalette::Window, ItemFont::colourOf(item.colour));
    mCc->setPalette(palette);
}

bool StyleItemPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The font fields show the font; a click on one opens the dialog.
    if (!qobject_cast<QAbstractButton *>(watched)) {
        // Only the release opens the dialog, and it is consumed; a press goes on to the field.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        emit fontDialogRequested();
        return true;
    }
    // Event filters run before the button handles the event, so the modifiers of the release, or
    // of the key, are already stored when clicked is emitted. Example: with Shift held while the
    // left button is released, arrowPressed(Left, Shift) follows. Repeats reuse the value stored
    // by the press.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The click that follows, or the repeats while the button is held, take
        // the modifiers of the input that caused them.
        mArrowModifiers = static_cast<QInputEvent *>(event)->modifiers();
        break;
    default:
        break;
    }
    // Returning false lets the button handle the event as usual.
    return false;
}
