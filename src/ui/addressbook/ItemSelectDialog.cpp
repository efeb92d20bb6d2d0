/*
 * Builds the item-replacement dialog from its designer form and shapes it once, in the
 * constructor, for the edition code: the labels, the amount, date and time-slot groups, and the
 * slot list all follow that code. The accept and cancel buttons close it, and five pick buttons
 * open the shared phrase list and copy the chosen phrase into their own item field. After an
 * accepted exec, replacement reads only the groups whose box is ticked.
 */
#include "addressbook/ItemSelectDialog.h"

#include "addressbook/PhraseListDialog.h"
#include "waybill/TimeSlots.h"

#include "ui_ItemSelectDialog.h"

#include <QApplication>

namespace {

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

} // namespace

ItemSelectDialog::ItemSelectDialog(int edition, PhraseListDialog &phrases, QWidget *parent)
    : QDialog(parent)
    , mPhrases(phrases)
    , mUi(std::make_unique<Ui::ItemSelectDialog>())
{
    mUi->setupUi(this);
    setObjectName(QStringLiteral("itemselect"));
    applyEdition(edition);
    adjustSize();
    connect(mUi->Button3, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->Button4, &QPushButton::clicked, this, &QDialog::reject);
    // Pick n fills item field n: Button2, Button5, Button6 and Button7 serve fields 1 to 4, and
    // Button1 serves the fifth field, Edit1, which applyEdition hides.
    QPushButton *picks[] = {mUi->Button2, mUi->Button5, mUi->Button6, mUi->Button7, mUi->Button1};
    for (int n = 1; n <= 5; ++n)
        connect(picks[n - 1], &QPushButton::clicked, this, [this, n] { pickItem(n); });
}

ItemSelectDialog::~ItemSelectDialog() = default;

void ItemSelectDialog::applyEdition(int edition)
{
    QLabel *labels[] = {mUi->goodsLabel1, mUi->goodsLabel2, mUi->goodsLabel3, mUi->goodsLabel4,
                        mUi->goodsLabel5};
    // Label i is captioned with the word followed by i+1, so the five labels end in 1 to 5.
    const auto relabel = [&](const QString &word) {
        for (int i = 0; i < 5; ++i)
            labels[i]->setText(word + QString::number(i + 1));
    };
    // The fifth item is never replaced, so it is not offered.
    setShown({mUi->goodsLabel5, mUi->Edit1, mUi->Button1}, false);
    // Count, weight and value are hidden here and shown again nowhere in this file, so no edition
    // offers them.
    setShown({mUi->numLabel, mUi->z_num1, mUi->kgLabel, mUi->z_kg, mUi->valueLabel, mUi->z_value},
             false);
    mUi->s_year->hide();
    mUi->yearLabel->hide();
    const QList<QWidget *> dateGroup{mUi->CheckDate, mUi->s_Month, mUi->monthLabel, mUi->s_day,
                                     mUi->dayLabel};
    // These are the defaults each case changes: no amount, a date group, and no time slots.
    bool amountShown = false;
    bool dateShown = true;
    QStringList timeSlots;
    switch (edition) {
    case 10:
        mUi->Label4->setText(QStringLiteral("通信欄編集"));
        relabel(QStringLiteral("通信欄"));
        amountShown = true;
        dateShown = false;
        break;
    case 20:
        mUi->Label4->setText(QStringLiteral("品名・配達希望日・時間帯編集"));
        mUi->CheckDate->setText(QStringLiteral("配達希望日"));
        relabel(QStringLiteral("品名"));
        timeSlots = TimeSlots::labels(20);
        break;
    case 30:
        mUi->Label4->setText(QStringLiteral("品名・金額・希望お届け日編集"));
        mUi->CheckDate->setText(QStringLiteral("希望お届け日"));
        mUi->CheckKingaku->setText(QStringLiteral("代金引換額"));
        relabel(QStringLiteral("品名"));
        amountShown = true;
        // The slots this carrier's form prints, so a chosen slot is marked.
        timeSlots = TimeSlots::labels(30);
        break;
    // Edition 50 keeps the form's own item labels and adds one further entry after its listed
    // slots.
    case 50:
        mUi->Label4->setText(QStringLiteral("品名・ご希望お届け日・時間帯編集"));
        mUi->CheckDate->setText(QStringLiteral("ご希望お届け日"));
        timeSlots = TimeSlots::labels(50);
        timeSlots.append(QStringLiteral("希望なし"));
        break;
    default: // 40, and 60 which prints edition 40's papers
        mUi->Label4->setText(QStringLiteral("品名・お届け予定日編集"));
        mUi->CheckDate->setText(QStringLiteral("お届け予定日"));
        relabel(QStringLiteral("品名"));
        // Two of edition 60's papers collect cash on delivery.
        if (edition == 60) {
            mUi->Label4->setText(QStringLiteral("品名・金額・お届け予定日編集"));
            mUi->CheckKingaku->setText(QStringLiteral("代金引換額"));
            amountShown = true;
        }
        break;
    }
    // The empty entry replaces a chosen time slot with none.
    if (!timeSlots.isEmpty())
        timeSlots.prepend(QString());
    setShown({mUi->CheckKingaku, mUi->z_kingaku}, amountShown);
    for (QWidget *widget : dateGroup)
        widget->setVisible(dateShown);
    mUi->timeSelect->addItems(timeSlots);
    // No slot shows as chosen until the user picks one; replacement turns the unchosen index -1
    // into an empty slot, the same as the prepended empty entry.
    mUi->timeSelect->setCurrentIndex(-1);
    // Editions 10, 40, 60 and any other code that reaches the default get no slots, so the slot
    // box and list are hidden.
    setShown({mUi->Checktime, mUi->timeSelect}, !timeSlots.isEmpty());
}

void ItemSelectDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(QApplication::applicationDisplayName());
    // Focus starts on the item-names box every time the dialog shows.
    mUi->Checkitem->setFocus();
    QDialog::showEvent(event);
}

// Only the ticked groups are filled; the others keep ItemReplacement's defaults.
ItemReplacement ItemSelectDialog::replacement() const
{
    ItemReplacement r;
    if (mUi->Checkitem->isChecked())
        r.itemNames = std::array<QString, 4>{mUi->z_goods1->text(), mUi->z_goods2->text(),
                                             mUi->z_goods3->text(), mUi->z_goods4->text()};
    if (mUi->CheckKingaku->isChecked())
        r.amount = mUi->z_kingaku->text();
    // The date is the year, month and day texts joined by '/'. The year field is hidden in every
    // edition, but its text still comes first.
    if (mUi->CheckDate->isChecked())
        r.arriveDate =
            mUi->s_year->text() + u'/' + mUi->s_Month->text() + u'/' + mUi->s_day->text();
    if (mUi->Checktime->isChecked())
        r.timeSelect =
            mUi->timeSelect->currentIndex() >= 0 ? mUi->timeSelect->currentText() : QString();
    return r;
}

void ItemSelectDialog::pickItem(int number)
{
    // A cancelled phrase list leaves the field as it was. A double click on the blank row accepts
    // with an empty phrase, which clears the field.
    if (mPhrases.exec() != QDialog::Accepted)
        return;
    QLineEdit *fields[] = {mUi->z_goods1, mUi->z_goods2, mUi->z_goods3, mUi->z_goods4, mUi->Edit1};
    fields[number - 1]->setText(mPhrases.selectedPhrase());
}
