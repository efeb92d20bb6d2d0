/*
 * A font dialog with a family list, an editable size box, four style check boxes and a colour
 * button, plus a sample label redrawn on every change. choice reads everything from the widgets
 * except the colour, which is kept in mColour. showSample turns that choice into a QFont and a
 * palette for the sample, and paints a swatch onto the colour button. The colour changes only
 * through chooseColour.
 */
#include "platform/FontChoiceDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The sizes offered in the list; any other whole size from 1 to 999 can be typed.
const int Sizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A check box with a UTF-8 caption, ticked as the initial choice says.
QCheckBox *styleBox(const char *caption, bool checked)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption));
    box->setChecked(checked);
    return box;
}

} // namespace

FontChoiceDialog::FontChoiceDialog(const QStringList &families, const FontChoice &initial,
                                   QWidget *parent)
    : QDialog(parent)
    , mFamilies(new QListWidget)
    , mSize(new QComboBox)
    , mBold(styleBox("太字", initial.bold))
    , mItalic(styleBox("斜体", initial.italic))
    , mUnderline(styleBox("下線", initial.underline))
    , mStrikeOut(styleBox("取り消し線", initial.strikeOut))
    , mColourButton(new QPushButton(QStringLiteral("色の選択...")))
    , mSample(new QLabel(QStringLiteral("Aa あア亜 123")))
    , mColour(initial.colour)
{
    setWindowTitle(QStringLiteral("フォント"));
    mFamilies->addItems(families);
    // A family not among those offered falls back to the first one. An empty list leaves none
    // current, and choice then gives an empty family.
    const QList<QListWidgetItem *> current = mFamilies->findItems(initial.family, Qt::MatchExactly);
    if (!current.isEmpty())
        mFamilies->setCurrentItem(current.first());
    else if (mFamilies->count() > 0)
        mFamilies->setCurrentRow(0);

    mSize->setEditable(true);
    // Only whole numbers up to 999 are accepted, but the text may be empty while typing.
    mSize->lineEdit()->setValidator(new QIntValidator(1, 999, mSize));
    for (int size : Sizes)
        mSize->addItem(QString::number(size));
    // The initial size is shown even when it is not one of Sizes, e.g. 13.
    mSize->setCurrentText(QString::number(initial.pointSize));

    mSample->setMinimumSize(260, 70);
    mSample->setAlignment(Qt::AlignCenter);
    mSample->setFrameShape(QFrame::StyledPanel);
    mSample->setAutoFillBackground(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("フォント名:")), 0, 0);
    // The family list spans rows 1 to 7 beside the size and style controls; the sample and buttons
    // span both columns below.
    layout->addWidget(mFamilies, 1, 0, 7, 1);
    layout->addWidget(new QLabel(QStringLiteral("サイズ:")), 0, 1);
    layout->addWidget(mSize, 1, 1);
    layout->addWidget(mBold, 2, 1);
    layout->addWidget(mItalic, 3, 1);
    layout->addWidget(mUnderline, 4, 1);
    layout->addWidget(mStrikeOut, 5, 1);
    layout->addWidget(mColourButton, 6, 1);
    layout->addWidget(mSample, 8, 0, 1, 2);
    layout->addWidget(buttons, 9, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mColourButton, &QPushButton::clicked, this, &FontChoiceDialog::chooseColour);
    connect(mFamilies, &QListWidget::currentRowChanged, this, &FontChoiceDialog::showSample);
    connect(mSize, &QComboBox::currentTextChanged, this, &FontChoiceDialog::showSample);
    for (QCheckBox *box : {mBold, mItalic, mUnderline, mStrikeOut})
        connect(box, &QCheckBox::toggled, this, &FontChoiceDialog::showSample);
    // The signals fire only on later changes, so the sample is drawn once here for the initial
    // values.
    showSample();
}

FontChoice FontChoiceDialog::choice() const
{
    FontChoice choice;
    if (const QListWidgetItem *item = mFamilies->currentItem())
        choice.family = item->text();
    // Empty text gives 0 here.
    choice.pointSize = mSize->currentText().toInt();
    choice.bold = mBold->isChecked();
    choice.italic = mItalic->isChecked();
    choice.underline = mUnderline->isChecked();
    choice.strikeOut = mStrikeOut->isChecked();
    choice.colour = mColour;
    return choice;
}

void FontChoiceDialog::chooseColour()
{
    const QColor colour = QColorDialog::getColor(mColour, this, QStringLiteral("フォント色"));
    // A cancelled colour picker returns an invalid colour, and the old one is kept.
    if (colour.isValid()) {
        mColour = colour;
        showSample();
    }
}

void FontChoiceDialog::showSample()
{
    const FontChoice shown = choice();
    QFont font(shown.family);
    // Clamped so that 0 from an emptied size box still gives a positive point size.
    font.setPointSize(qMax(1, shown.pointSize));
    font.setBold(shown.bold);
    font.setItalic(shown.italic);
    font.setUnderline(shown.underline);
    font.setStrikeOut(shown.strikeOut);
    mSample->setFont(font);
    QPalette palette = mSample->palette();
    // The sample's text colour comes from the WindowText role.
    palette.setColor(QPalette::WindowText, mColour);
    mSample->setPalette(palette);
    QPixmap swatch(16, 16);
    swatch.fill(mColour);
    mColourButton->setIcon(QIcon(swatch));
}
