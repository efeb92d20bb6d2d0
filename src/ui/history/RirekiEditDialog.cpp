/*
 * Dialog for correcting or deleting one shipment-history row. The constructor builds the form and
 * adjusts captions and visibility for the running edition. openRow reads the row, fills the fields
 * and runs the dialog modally. save gathers every field into a HistoryChange, checks lengths and
 * writes it; deleteRow removes the row after a confirmation. Both emit historyChanged before
 * closing, and both find the row by the ID kept as text in the second status panel.
 */
#include "history/RirekiEditDialog.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "history/HistoryChange.h"
#include "history/HistoryEntry.h"
#include "platform/ErrorBoundary.h"
#include "text/FieldList.h"
#include "zipcode/WholeZipCodeEntry.h"

#include "ui_RirekiEditDialog.h"

#include <QApplication>
#include <QDate>

namespace {

const QString Notice = QStringLiteral("確認");

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// Joins the texts as typed, empty ones included: telephone parts "03", "" and "1234" give
// "03--1234".
QString joined(std::initializer_list<const QLineEdit *> parts, const QString &separator)
{
    QStringList texts;
    for (const QLineEdit *part : parts)
        texts.append(part->text());
    return texts.join(separator);
}

} // namespace

RirekiEditDialog::RirekiEditDialog(Session &session, QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mEdition(HistoryEditEdition::forEdition(session.editionCode()))
    , mUi(std::make_unique<Ui::RirekiEditDialog>())
{
    mUi->setupUi(this);
    setObjectName(QStringLiteral("frirekiedit"));
    // There are two status panels. The second holds the row ID that rowId reads back, so it is the
    // dialog's only record of which row is open.
    for (QLabel *&panel : mStatus) {
        panel = new QLabel(this);
        mUi->StatusBar1->addWidget(panel, 1);
    }
    // Runs once here and again in each openRow.
    applyEdition();
    // Each WholeZipCodeEntry ties one pair of three- and four-character zip fields, first for the
    // destination, then for the sender.
    new WholeZipCodeEntry(mUi->x_YUBIN1, mUi->x_YUBIN2, session.dialogs());
    new WholeZipCodeEntry(mUi->y_yubin1, mUi->y_yubin2, session.dialogs());
    connect(mUi->operate_btn, &QPushButton::clicked, this, &RirekiEditDialog::save);
    connect(mUi->deleteBtn, &QPushButton::clicked, this, &RirekiEditDialog::deleteRow);
    connect(mUi->IconButton1, &QPushButton::clicked, this, &QDialog::reject);
}

RirekiEditDialog::~RirekiEditDialog() = default;

void RirekiEditDialog::applyEdition()
{
    const HistoryEditEdition &e = mEdition;
    mUi->Label8->setText(e.destinationCaption);
    mUi->Label9->setText(e.senderCaption);
    mUi->itemGroup->setTitle(e.itemGroupCaption);
    QLabel *labels[] = {mUi->goodsLabel1, mUi->goodsLabel2, mUi->goodsLabel3, mUi->goodsLabel4,
                        mUi->goodsLabel5};
    // Labels take itemLabels by position; value gives an empty caption for any position past the
    // list's end.
    for (int i = 0; i < 5; ++i)
        labels[i]->setText(e.itemLabels.value(i));
    // Hidden fields still carry the row's values through a save.
    setShown({mUi->goodsLabel5, mUi->z_goods5}, e.fifthItemShown);
    mUi->dateLabel->setText(e.dateCaption);
    setShown({mUi->dateLabel, mUi->s_Month, mUi->monthLabel, mUi->s_day, mUi->dayLabel},
             e.dateShown);
    // The year is hidden in every edition, but fill still sets it, so save rebuilds arriveDate
    // with the recorded year.
    setShown({mUi->s_year, mUi->yearLabel}, false);
    mUi->kingakuLabel->setText(e.amountCaption);
    setShown({mUi->kingakuLabel, mUi->z_kingaku}, e.amountShown);
    setShown({mUi->numLabel, mUi->z_num1}, e.countShown);
    setShown({mUi->kgLabel, mUi->z_kg}, e.weightShown);
    setShown({mUi->valueLabel, mUi->z_value}, e.insuredShown);
    setShown({mUi->accountLabel, mUi->tagkey1, mUi->accountDash1, mUi->tagkey2, mUi->accountDash2,
              mUi->tagkey3},
             e.accountShown);
    setShown({mUi->senderYubinLabel, mUi->y_yubin1, mUi->senderYubinDash, mUi->y_yubin2,
              mUi->senderAddressLabel1, mUi->y_address1, mUi->senderAddressLabel2, mUi->y_address2,
              mUi->senderTelLabel, mUi->y_tel1, mUi->y_telDash1, mUi->y_tel2, mUi->y_telDash2,
              mUi->y_tel3},
             e.senderAddressShown);
    // Clearing first matters because applyEdition runs again on every openRow and would otherwise
    // append the slots twice.
    mUi->timeSelect->clear();
    mUi->timeSelect->addItems(e.timeSlots);
    // With no slots the combo is hidden and holds no entries, so its index is -1 and save keeps
    // the stored label.
    setShown({mUi->timeLabel, mUi->timeSelect}, !e.timeSlots.isEmpty());
    setShown({mUi->sendDateLabel, mUi->s_senddate}, e.sendDateShown);
}

int RirekiEditDialog::openRow(int historyId)
{
    std::optional<HistoryEntry> entry;
    // reportErrors returns false when the read threw. The error has already been shown, so the
    // dialog does not open.
    if (!reportErrors(mSession.dialogs(), [&] {
            entry = HistoryEntry::read(mSession.stores().members, historyId);
        }))
        return Rejected;
    if (!entry) {
        emit historyChanged();
        return Rejected;
    }
    applyEdition();
    // The ID goes into the status bar as text; rowId parses it back for save and deleteRow.
    mStatus[0]->setText(QStringLiteral("修正"));
    mStatus[1]->setText(QString::number(historyId));
    setWindowTitle(QApplication::applicationDisplayName());
    fill(*entry);
    // What is typed here most is the slip number the carrier gave the label.
    mUi->number->setFocus();
    // exec returns Accepted after save or deleteRow, and Rejected when closed through IconButton1.
    return exec();
}

QString RirekiEditDialog::statusText(int panel) const
{
    // panel has to be 0 or 1.
    return mStatus[panel]->text();
}

void RirekiEditDialog::fill(const HistoryEntry &entry)
{
    const auto value = [&entry](const char *column) {
        return entry.value(QString::fromLatin1(column));
    };
    mUi->userid->setText(value("userid"));
    mUi->number->setText(value("number"));
    mUi->x_namae->setText(value("namae1"));
    // The zip splits into its first 3 and next 4 characters: "1000001" gives "100" and "0001", and
    // save concatenates them back.
    mUi->x_YUBIN1->setText(value("zipcode").left(3));
    mUi->x_YUBIN2->setText(value("zipcode").mid(3, 4));
    mUi->x_address1->setText(value("address1"));
    mUi->x_address2->setText(value("address2"));
    mUi->x_address3->setText(value("address3"));
    // save joins the three parts again with dashes.
    mUi->x_tel1->setText(dashField(value("tel"), 1));
    mUi->x_tel2->setText(dashField(value("tel"), 2));
    mUi->x_tel3->setText(dashField(value("tel"), 3));
    QLineEdit *goods[] = {mUi->z_goods1, mUi->z_goods2, mUi->z_goods3, mUi->z_goods4,
                          mUi->z_goods5};
    for (int i = 0; i < 5; ++i)
        goods[i]->setText(entry.value(QStringLiteral("itemname%1").arg(i + 1)));
    mUi->s_year->setText(slashField(value("arrivedate"), 1));
    mUi->s_Month->setText(slashField(value("arrivedate"), 2));
    mUi->s_day->setText(slashField(value("arrivedate"), 3));
    mUi->z_num1->setText(value("num"));
    mUi->z_kingaku->setText(entry.amount(mSession.editionCode()));
    mUi->z_kg->setText(value("kg"));
    mUi->z_value->setText(value("hoken"));
    selectTimeSlot(value("timeselect"));
    const QDate sent = QDate::fromString(value("senderdate"), QStringLiteral("yyyy-MM-dd"));
    // A missing or unparsable senderdate shows today's date. mShownSendDate records what was
    // shown, so save can tell whether the user changed it.
    mUi->s_senddate->setDate(sent.isValid() ? sent : QDate::currentDate());
    mShownSendDate = mUi->s_senddate->date();
    mUi->y_namae->setText(value("snamae1"));
    mUi->y_yubin1->setText(value("szipcode").left(3));
    mUi->y_yubin2->setText(value("szipcode").mid(3, 4));
    mUi->y_address1->setText(value("saddress1"));
    mUi->y_address2->setText(value("saddress2"));
    mUi->y_tel1->setText(dashField(value("stel"), 1));
    mUi->y_tel2->setText(dashField(value("stel"), 2));
    mUi->y_tel3->setText(dashField(value("stel"), 3));
    mUi->tagkey1->setText(value("snumber1"));
    mUi->tagkey2->setText(value("snumber2"));
    mUi->tagkey3->setText(value("snumber3"));
}

void RirekiEditDialog::selectTimeSlot(const QString &stored)
{
    mStoredTimeSlot = stored;
    // indexOf gives -1 for a label not in this edition's list, which leaves the combo with no
    // current item; mStoredTimeSlot keeps the original for save.
    mUi->timeSelect->setCurrentIndex(mEdition.timeSlots.indexOf(stored));
}

int RirekiEditDialog::rowId() const
{
    // toInt gives 0 when the panel text is not a number.
    return mStatus[1]->text().toInt();
}

void RirekiEditDialog::save()
{
    HistoryChange change;
    change.number = mUi->number->text();
    change.namae1 = mUi->x_namae->text();
    // The zip halves are concatenated without a separator, mirroring how fill split them.
    change.zipcode = mUi->x_YUBIN1->text() + mUi->x_YUBIN2->text();
    change.address1 = mUi->x_address1->text();
    change.address2 = mUi->x_address2->text();
    change.address3 = mUi->x_address3->text();
    change.tel = joined({mUi->x_tel1, mUi->x_tel2, mUi->x_tel3}, QStringLiteral("-"));
    change.itemNames = {mUi->z_goods1->text(), mUi->z_goods2->text(), mUi->z_goods3->text(),
                        mUi->z_goods4->text(), mUi->z_goods5->text()};
    // Built from all three date fields, the hidden year included.
    change.arriveDate = joined({mUi->s_year, mUi->s_Month, mUi->s_day}, QStringLiteral("/"));
    change.num = mUi->z_num1->text();
    // A label the list does not offer (one of another edition's, or any in an
    // edition without time slots) stays as recorded rather than being lost.
    change.timeSelect =
        mUi->timeSelect->currentIndex() >= 0 ? mUi->timeSelect->currentText() : mStoredTimeSlot;
    change.amount = mUi->z_kingaku->text();
    change.kg = mUi->z_kg->text();
    change.hoken = mUi->z_value->text();
    change.senderName = mUi->y_namae->text();
    change.senderZip = mUi->y_yubin1->text() + mUi->y_yubin2->text();
    change.senderAddress1 = mUi->y_address1->text();
    change.senderAddress2 = mUi->y_address2->text();
    change.senderTel = joined({mUi->y_tel1, mUi->y_tel2, mUi->y_tel3}, QStringLiteral("-"));
    change.account = {mUi->tagkey1->text(), mUi->tagkey2->text(), mUi->tagkey3->text()};
    // An unchanged date stays as recorded, also one that did not read as a date.
    if (mEdition.sendDateShown && mUi->s_senddate->date() != mShownSendDate)
        change.senderDate = mUi->s_senddate->date().toString(QStringLiteral("yyyy-MM-dd"));

    // Nothing is written when any field fails the length check.
    if (const std::optional<QString> problem = change.lengths().firstProblem()) {
        mSession.dialogs().messageBox(Notice, *problem);
        return;
    }
    reportErrors(mSession.dialogs(), [&] {
        change.write(mSession.stores().members, rowId(), mSession.editionCode());
    });
    emit historyChanged();
    accept();
}

void RirekiEditDialog::deleteRow()
{
    if (!mSession.dialogs().confirmOkCancel(Notice, QStringLiteral("削除してもよろしいですか？")))
        return;
    const bool removed = reportErrors(mSession.dialogs(), [&] {
        HistoryEntry::remove(mSession.stores().members, rowId());
    });
    // reportErrors has already reported the error; this adds a second notice, the row stays, and
    // the dialog remains open.
    if (!removed) {
        mSession.dialogs().messageBox(Notice, QStringLiteral("削除に失敗しました"));
        return;
    }
    emit historyChanged();
    accept();
}
