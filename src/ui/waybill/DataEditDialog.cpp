/*
 * Edits the session's current waybill by hand. The constructor fits the generated form to the
 * edition's DataEditLayout (captions, which fields are visible, time slots) and wires the buttons.
 * Each non-spontaneous show reloads the waybill file into mSession.singleData and fills the fields
 * from those lines. Save writes the fields back into the lines and then into the file, in that
 * order. The postal-code fields fill the address from the zip database when Enter is pressed or
 * focus leaves the second part, or from the guide dialog.
 */
#include "waybill/DataEditDialog.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "platform/ErrorBoundary.h"
#include "store/ZipCodes.h"
#include "text/FieldList.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"
#include "zipcode/WholeZipCodeEntry.h"
#include "zipcode/ZipGuideDialog.h"

#include "ui_DataEditDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace {

// A waybill file of this many lines or fewer lacks the building line.
constexpr int ShortFileLines = 41;

// Shows or hides a caption together with its fields in one call.
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

} // namespace

// The edition's layout is chosen once here, from the session's edition code.
DataEditDialog::DataEditDialog(Session &session, ZipGuideDialog &zipGuide,
                               PhrasePicker phrasePicker, PrefectureOption prefectureFirst,
                               QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mZipGuide(zipGuide)
    , mPickPhrase(std::move(phrasePicker))
    , mPrefectureFirst(std::move(prefectureFirst))
    , mLayout(DataEditLayout::forEdition(session.editionCode()))
    , mUi(std::make_unique<Ui::DataEditDialog>())
{
    mUi->setupUi(this);
    // The arrays let fields() and showTexts loop over the parts. mGoods[i] is item field number i
    // + 1.
    mTel = {mUi->x_tel1, mUi->x_tel2, mUi->x_tel3};
    mGoods = {mUi->z_goods1, mUi->z_goods2, mUi->z_goods3, mUi->z_goods4, mUi->z_goods5};
    // The amount takes digits only, so the input method stays out of it.
    mUi->z_kingaku->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Needs the widgets from setupUi.
    applyLayout();

    // eventFilter watches only this field, for Enter and for loss of focus.
    mUi->x_YUBIN2->installEventFilter(this);
    new WholeZipCodeEntry(mUi->x_YUBIN1, mUi->x_YUBIN2, session.dialogs());
    connect(mUi->operate_btn, &QPushButton::clicked, this, &DataEditDialog::save);
    connect(mUi->IconButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(mUi->Button1, &QPushButton::clicked, this, &DataEditDialog::clearAll);
    connect(mUi->Button2, &QPushButton::clicked, this, &DataEditDialog::searchZipCode);
    const QPushButton *pickButtons[] = {mUi->Button3, mUi->Button4, mUi->Button5, mUi->Button6,
                                        mUi->Button7};
    // Button3 to Button7 pick a phrase for item fields 1 to 5, and the number is captured by
    // value.
    for (int number = 1; number <= 5; ++number) {
        connect(pickButtons[number - 1], &QPushButton::clicked, this,
                [this, number] { pickPhrase(number); });
    }
}

DataEditDialog::~DataEditDialog() = default;

void DataEditDialog::applyLayout()
{
    const DataEditLayout &l = mLayout;
    // An empty text in the layout keeps the caption set in the form.
    const auto caption = [](QLabel *label, const QString &text) {
        if (!text.isEmpty())
            label->setText(text);
    };
    caption(mUi->Label4, l.heading);
    caption(mUi->Label5, l.destination);
    caption(mUi->Label6, l.note);
    if (!l.itemGroup.isEmpty())
        mUi->GroupBox1->setTitle(l.itemGroup);
    QLabel *itemLabels[] = {mUi->goodsLabel1, mUi->goodsLabel2, mUi->goodsLabel3, mUi->goodsLabel4,
                            mUi->goodsLabel5};
    // Only as many labels as the layout gives, and at most five, are replaced; the others keep
    // their form text.
    for (int i = 0; i < l.itemLabels.size() && i < 5; ++i)
        itemLabels[i]->setText(l.itemLabels[i]);
    caption(mUi->kingakuLabel, l.amountLabel);
    caption(mUi->dateLabel, l.dateLabel);

    setShown({mUi->goodsLabel5, mUi->z_goods5, mUi->Button7}, l.showsGoods5);
    setShown({mUi->kingakuLabel, mUi->z_kingaku}, l.showsAmount);
    setShown({mUi->dateLabel, mUi->s_Month, mUi->monthLabel, mUi->s_day, mUi->dayLabel},
             l.showsDate);
    // The year is shown only together with the rest of the date.
    setShown({mUi->s_year, mUi->yearLabel}, l.showsDate && l.showsYear);
    setShown({mUi->timeLabel, mUi->timeSelect}, l.showsTimeSlot);
    setShown({mUi->numLabel, mUi->z_num1}, l.showsCount);
    setShown({mUi->valueLabel, mUi->z_value}, l.showsValue);
    setShown({mUi->kgLabel, mUi->z_kg}, l.showsWeight);
    // applyLayout runs once, from the constructor; a second call would append the slots again.
    // Index -1 leaves no slot selected.
    mUi->timeSelect->addItems(l.timeSlots);
    mUi->timeSelect->setCurrentIndex(-1);
    // As tall as the fields the edition shows.
    resize(width(), sizeHint().height());
}

void DataEditDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restored from the task bar: the fields keep what is being typed.
    if (event->spontaneous())
        return;
    setWindowTitle(QApplication::applicationDisplayName());
    // When the file cannot be read, singleData keeps the lines it already had.
    if (const std::optional<QStringList> lines =
            SingleDataFile::read(mSession.folders().singleDataFile())) {
        mSession.singleData = *lines;
    }
    // Adds one empty line to a short file; 41 lines become 42.
    if (mSession.singleData.size() <= ShortFileLines)
        mSession.singleData.append(QString());
    edit_set();
    mUi->x_namae->setFocus();
}

// The time slot is matched against this edition's entries. When timeSlotSelection gives nothing,
// the combo keeps its current selection, because showTexts does not touch it.
void DataEditDialog::edit_set()
{
    showTexts(DataEditFields::fromLines(mSession.singleData, mSession.editionCode()));
    const QString stored = mSession.singleData.value(SingleDataLine::TimeSelect);
    if (const std::optional<int> selection = mLayout.timeSlotSelection(stored))
        mUi->timeSelect->setCurrentIndex(*selection);
}

// The stored time slot is written back unchanged when the edition hides the combo, since the empty
// combo would otherwise blank it.
void DataEditDialog::setBack()
{
    DataEditFields edited = fields();
    // A time slot the edition does not show cannot have been edited here.
    if (!mLayout.showsTimeSlot)
        edited.timeSlot = mSession.singleData.value(SingleDataLine::TimeSelect);
    edited.storeInto(mSession.singleData, mSession.editionCode());
}

// timeSlot is filled only while an entry is selected; otherwise it stays as DataEditFields
// default-constructs it.
DataEditFields DataEditDialog::fields() const
{
    DataEditFields f;
    f.namae = mUi->x_namae->text();
    f.yubin1 = mUi->x_YUBIN1->text();
    f.yubin2 = mUi->x_YUBIN2->text();
    f.address1 = mUi->x_address1->text();
    f.address2 = mUi->x_address2->text();
    f.address3 = mUi->x_address3->text();
    for (int part = 0; part < 3; ++part)
        f.tel[part] = mTel[part]->text();
    for (int i = 0; i < 5; ++i)
        f.goods[i] = mGoods[i]->text();
    f.kingaku = mUi->z_kingaku->text();
    f.year = mUi->s_year->text();
    f.month = mUi->s_Month->text();
    f.day = mUi->s_day->text();
    if (mUi->timeSelect->currentIndex() >= 0)
        f.timeSlot = mUi->timeSelect->currentText();
    f.num = mUi->z_num1->text();
    f.value = mUi->z_value->text();
    f.kg = mUi->z_kg->text();
    return f;
}

// indexOf gives -1 for a slot that is not an entry, and -1 selects none.
void DataEditDialog::setFields(const DataEditFields &fields)
{
    showTexts(fields);
    mUi->z_kg->setText(fields.kg);
    mUi->timeSelect->setCurrentIndex(
        fields.timeSlot.isEmpty() ? -1 : int(mLayout.timeSlots.indexOf(fields.timeSlot)));
}

// Sets every field except the weight and the time slot; setFields and edit_set handle those
// separately.
void DataEditDialog::showTexts(const DataEditFields &f)
{
    mUi->x_namae->setText(f.namae);
    mUi->x_YUBIN1->setText(f.yubin1);
    mUi->x_YUBIN2->setText(f.yubin2);
    mUi->x_address1->setText(f.address1);
    mUi->x_address2->setText(f.address2);
    mUi->x_address3->setText(f.address3);
    for (int part = 0; part < 3; ++part)
        mTel[part]->setText(f.tel[part]);
    for (int i = 0; i < 5; ++i)
        mGoods[i]->setText(f.goods[i]);
    mUi->z_kingaku->setText(f.kingaku);
    mUi->s_year->setText(f.year);
    mUi->s_Month->setText(f.month);
    mUi->s_day->setText(f.day);
    mUi->z_num1->setText(f.num);
    mUi->z_value->setText(f.value);
}

// setBack must come first so the written lines hold the edits. When the write fails, neither saved
// nor accept follows.
void DataEditDialog::save()
{
    setBack();
    const QString path = mSession.folders().singleDataFile();
    if (!SingleDataFile::write(path, mSession.singleData)) {
        mSession.dialogs().messageBox(
            QStringLiteral("確認"),
            QStringLiteral("送り状データを保存できませんでした。\r\n%1").arg(path));
        return;
    }
    emit saved();
    accept();
}

// The list leaves out z_goods5 and z_kg; the time slot is also cleared.
void DataEditDialog::clearAll()
{
    for (QLineEdit *field :
         {mUi->x_namae, mUi->x_YUBIN1, mUi->x_YUBIN2, mUi->x_address1, mUi->x_address2,
          mUi->x_address3, mUi->x_tel1, mUi->x_tel2, mUi->x_tel3, mUi->z_goods1, mUi->z_goods2,
          mUi->z_goods3, mUi->z_goods4, mUi->z_num1, mUi->z_value, mUi->z_kingaku, mUi->s_year,
          mUi->s_Month, mUi->s_day}) {
        field->clear();
    }
    mUi->timeSelect->setCurrentIndex(-1);
}

// number is 1 to 5. A picker that gives nothing changes no field and emits nothing.
void DataEditDialog::pickPhrase(int number)
{
    const std::optional<QString> phrase = mPickPhrase();
    if (!phrase)
        return;
    mGoods[number - 1]->setText(*phrase);
    emit phrasePicked();
}

// With prefecture first, the parts "P", "C", "T" give "PCT"; without it, "CT".
QString DataEditDialog::addressOf(const QString &prefecture, const QString &city,
                                  const QString &town) const
{
    return (mPrefectureFirst() ? prefecture : QString()) + city + town;
}

// The lookup key joins both parts, e.g. "123" + "4567". Only the first row is used: fields 1 to 3
// (prefecture, city, town) go to address1 and field 4 to address2. When no row comes back,
// value(0) gives an empty string.
void DataEditDialog::convertZipCode()
{
    QStringList rows;
    reportErrors(mSession.dialogs(), [&] {
        zipLookup(rows, mSession.folders().zipDbPath(),
                  mUi->x_YUBIN1->text() + mUi->x_YUBIN2->text());
    });
    const QString first = rows.value(0);
    mUi->x_address1->setText(
        addressOf(strictFieldAt(first, 1), strictFieldAt(first, 2), strictFieldAt(first, 3)));
    mUi->x_address2->setText(strictFieldAt(first, 4));
}

// The guide's cell 1 is split into the three- and four-character parts, so "1234567" gives "123"
// and "4567". Cells 2 to 4 form the address.
void DataEditDialog::searchZipCode()
{
    // The code when one is typed, else the address.
    mZipGuide.searchFor(mUi->x_YUBIN1->text().isEmpty()
                            ? mUi->x_address1->text()
                            : mUi->x_YUBIN1->text() + mUi->x_YUBIN2->text());
    if (mZipGuide.exec() != QDialog::Accepted)
        return;
    const QString code = mZipGuide.cell(1);
    mUi->x_YUBIN1->setText(code.left(3));
    mUi->x_YUBIN2->setText(code.mid(3, 4));
    mUi->x_address1->setText(addressOf(mZipGuide.cell(2), mZipGuide.cell(3), mZipGuide.cell(4)));
}

bool DataEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mUi->x_YUBIN2) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Consuming Enter keeps it from the line edit and the dialog, so it converts and moves
            // focus instead of pressing a default button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                convertZipCode();
                mUi->x_address1->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Converts on leaving only when both parts are typed and address1 is still empty, so
            // an address that is already there is not overwritten.
            if (!mUi->x_YUBIN1->text().isEmpty() && !mUi->x_YUBIN2->text().isEmpty() &&
                mUi->x_address1->text().isEmpty()) {
                convertZipCode();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
