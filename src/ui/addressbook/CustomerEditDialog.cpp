/*
 * A dialog that adds, edits or deletes one address-book destination together with its settings for
 * the current edition. openNew, openEdit and openFromHistory each fill the status bar's mode, ID
 * and marker panels through setMode, load or prefill the fields, and run exec. The ID panel then
 * tells save and deleteDestination which record to touch, and -1 stands for a new one. settings()
 * starts from mOpenedSettings, so values that the edition hides are written back as they were
 * opened. done() empties the fields and the ID and marker panels, because the same dialog object
 * serves every opening.
 */
#include "addressbook/CustomerEditDialog.h"

#include "addressbook/NameLines.h"
#include "addressbook/PhraseListDialog.h"
#include "addressbook/Prefectures.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "platform/ErrorBoundary.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"
#include "store/ZipCodeText.h"
#include "store/ZipCodes.h"
#include "text/FieldList.h"
#include "zipcode/ZipCodeInput.h"
#include "zipcode/ZipGuideDialog.h"

#include "ui_CustomerEditDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QString Notice = QStringLiteral("確認");

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

} // namespace

CustomerEditDialog::CustomerEditDialog(Session &session, ZipGuideDialog &zipGuide,
                                       PhraseListDialog &phrases, QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mZipGuide(zipGuide)
    , mPhrases(phrases)
    , mStore(session.stores().address, session.stores().members,
             session.editionCode())
    , mEdition(DestinationDialogEdition::forEdition(session.editionCode()))
    , mUi(std::make_unique<Ui::CustomerEditDialog>())
{
    mUi->setupUi(this);
    setObjectName(QStringLiteral("fcustomerEdit"));
    // setMode fills panel 0 with the mode, panel 1 with the destination ID and panel 2 with the
    // marker.
    for (QLabel *&panel : mStatus) {
        panel = new QLabel(this);
        mUi->StatusBar1->addWidget(panel, 1);
    }
    // The history marker only tells the dialog where its values came from.
    mStatus[2]->hide();
    mUi->area->addItems(prefectureNames());
    applyEdition();
    // Clearing here leaves no prefecture or time slot selected at the first opening.
    clear();

    // The filter on the second postal-code box drives the address lookup. See eventFilter.
    mUi->zipcode2->installEventFilter(this);
    connect(mUi->saveButton, &QPushButton::clicked, this, &CustomerEditDialog::save);
    connect(mUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(mUi->deleteButton, &QPushButton::clicked, this, &CustomerEditDialog::deleteDestination);
    connect(mUi->zipSearchButton, &QPushButton::clicked, this, &CustomerEditDialog::searchZipCode);
    QPushButton *picks[] = {mUi->pickGoods1, mUi->pickGoods2, mUi->pickGoods3, mUi->pickGoods4,
                            mUi->pickGoods5};
    for (int n = 1; n <= 5; ++n)
        connect(picks[n - 1], &QPushButton::clicked, this, [this, n] { pickItem(n); });
}

CustomerEditDialog::~CustomerEditDialog() = default;

void CustomerEditDialog::applyEdition()
{
    mUi->Label4->setText(mEdition.heading);
    mUi->addressGroup->setTitle(mEdition.addressCaption);
    mUi->companyBox->setTitle(mEdition.senderCaption);
    mUi->itemGroup->setTitle(mEdition.itemGroupCaption);
    QLabel *labels[] = {mUi->goodsLabel1, mUi->goodsLabel2, mUi->goodsLabel3, mUi->goodsLabel4,
                        mUi->goodsLabel5};
    for (int i = 0; i < 5; ++i)
        labels[i]->setText(mEdition.itemLabels.value(i));
    // The fifth item is still loaded and saved while hidden.
    setShown({mUi->goodsLabel5, mUi->z_goods5, mUi->pickGoods5}, mEdition.fifthItemShown);
    setShown({mUi->kingakuLabel, mUi->z_kingaku},
             mEdition.amount != DestinationDialogEdition::Amount::None);
    mUi->kingakuLabel->setText(mEdition.amountCaption);
    mUi->dateLabel->setText(mEdition.dateCaption);
    setShown({mUi->dateLabel, mUi->s_Month, mUi->monthLabel, mUi->s_day, mUi->dayLabel},
             mEdition.dateShown);
    // The year boxes are always hidden. fill still sets the year, and settings() still reads it
    // back, so a stored year survives an edit.
    setShown({mUi->s_year, mUi->yearLabel}, false);
    setShown({mUi->numLabel, mUi->z_num1}, mEdition.countShown);
    setShown({mUi->kgLabel, mUi->z_kg}, mEdition.weightShown);
    setShown({mUi->valueLabel, mUi->z_value}, mEdition.insuredShown);
    mUi->timeSelect->addItems(mEdition.timeSlots);
    // The list is filled once per dialog. An edition with no time slots hides the label and the
    // list.
    setShown({mUi->timeLabel, mUi->timeSelect}, !mEdition.timeSlots.isEmpty());
}

QString CustomerEditDialog::statusText(int panel) const
{
    return mStatus[panel]->text();
}

void CustomerEditDialog::setMode(const QString &mode, const QString &id, const QString &marker)
{
    mStatus[0]->setText(mode);
    mStatus[1]->setText(id);
    mStatus[2]->setText(marker);
    // A new destination has no ID, so it cannot be deleted.
    mUi->deleteButton->setEnabled(!id.isEmpty());
    // The mode text from setMode goes to the status bar; the window title is the application name.
    setWindowTitle(QApplication::applicationDisplayName());
    // The dialog is kept between uses and would start where it was closed.
    mUi->namae1->setFocus();
}

int CustomerEditDialog::destinationId() const
{
    bool ok = false;
    const int id = mStatus[1]->text().toInt(&ok);
    // An empty or non-numeric panel gives -1. deleteDestination does nothing for -1.
    return ok ? id : -1;
}

void CustomerEditDialog::copySenders()
{
    // Without a source, the list keeps its earlier items, but the selection is still cleared.
    if (mSenderSource)
        mUi->companylist->copyFrom(*mSenderSource);
    mUi->companylist->clearSelection();
    mUi->companylist->setCurrentItem(nullptr);
}

void CustomerEditDialog::selectSender(const QString &id)
{
    SenderTree *list = mUi->companylist;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // An empty ID selects nothing. Otherwise the first row whose column 0 equals the ID is
        // selected.
        if (!id.isEmpty() && list->topLevelItem(i)->text(0) == id) {
            list->selectIndex(i);
            return;
        }
    }
}

void CustomerEditDialog::selectPrefecture(const QString &name)
{
    // A name that is not in the list gives index -1, so no prefecture is selected and address()
    // stores an empty area.
    mUi->area->setCurrentIndex(mUi->area->findText(name, Qt::MatchExactly));
}

void CustomerEditDialog::selectTimeSlot(const QString &text)
{
    mUi->timeSelect->setCurrentIndex(mUi->timeSelect->findText(text, Qt::MatchExactly));
}

int CustomerEditDialog::openNew(const QString &selectedSenderId)
{
    setMode(QStringLiteral("追加"), QString(), QString());
    // Resetting here keeps a previous opening's hidden settings out of the new record.
    mOpenedSettings = DestinationSettings();
    copySenders();
    selectSender(selectedSenderId);
    return exec();
}

int CustomerEditDialog::openEdit(int id)
{
    setMode(QStringLiteral("修正"), QString::number(id), QString());
    copySenders();
    std::optional<DestinationAddress> address;
    std::optional<DestinationSettings> settings;
    // A load error is reported and the dialog is not shown. A record that is not found fills the
    // fields with defaults.
    if (!reportErrors(mSession.dialogs(), [&] {
            address = mStore.loadAddress(id);
            settings = mStore.loadSettings(id);
        }))
        return Rejected;
    mOpenedSettings = settings.value_or(DestinationSettings());
    fill(address.value_or(DestinationAddress()), mOpenedSettings);
    return exec();
}

int CustomerEditDialog::openFromHistory(const DestinationPrefill &prefill)
{
    std::optional<DestinationAddress> stored;
    std::optional<DestinationSettings> storedSettings;
    bool ok = false;
    const int id = prefill.destinationId.toInt(&ok);
    if (ok) {
        // Here errors are only reported. The dialog still opens, with the history's values as a
        // new destination.
        reportErrors(mSession.dialogs(), [&] {
            stored = mStore.loadAddress(id);
            storedSettings = mStore.loadSettings(id);
        });
    }
    DestinationAddress address = prefill.address;
    // For a stored destination, the database settings are the base that save writes back, while
    // the visible fields show the history's settings.
    mOpenedSettings = stored ? storedSettings.value_or(DestinationSettings()) : prefill.settings;
    if (stored) {
        setMode(QStringLiteral("修正"), QString::number(id), QStringLiteral("rireki"));
        // The history keeps the name on one line: the destination's second
        // line is not to be folded into its first.
        if (address.namae2.isEmpty()) {
            const NameLines names = NameLines::overStored(address.namae1, stored->namae2);
            address.namae1 = names.namae1;
            address.namae2 = names.namae2;
        }
    } else {
        setMode(QStringLiteral("追加"), QString(), QStringLiteral("rireki"));
    }
    fill(address, prefill.settings);
    copySenders();
    SenderTree *list = mUi->companylist;
    bool found = false;
    // The sender is matched by its trimmed name in column 1, and the first match wins. When no row
    // matches, a message is shown and the dialog opens with no sender selected.
    for (int i = 0; i < list->topLevelItemCount() && !found; ++i) {
        if (list->topLevelItem(i)->text(1).trimmed() == prefill.senderName.trimmed()) {
            list->selectIndex(i);
            found = true;
        }
    }
    if (!found)
        mSession.dialogs().messageBox(Notice, mEdition.senderCaption + u'[' + prefill.senderName +
                                                  QStringLiteral("]が見つかりません。"));
    return exec();
}

void CustomerEditDialog::fill(const DestinationAddress &a, const DestinationSettings &s)
{
    mUi->namae1->setText(a.namae1);
    mUi->namae2->setText(a.namae2);
    // The zip is split 3+4, for example "1000005" into "100" and "0005".
    mUi->zipcode1->setText(a.zipcode.left(3));
    mUi->zipcode2->setText(a.zipcode.mid(3, 4));
    selectPrefecture(a.area);
    mUi->city->setText(a.city);
    mUi->location->setText(a.location);
    mUi->building->setText(a.building);
    mUi->tel1->setText(dashField(a.tel, 1));
    mUi->tel2->setText(dashField(a.tel, 2));
    mUi->tel3->setText(dashField(a.tel, 3));
    mUi->notes->setPlainText(a.notes);

    selectSender(s.companyId);
    if (mEdition.amount == DestinationDialogEdition::Amount::Uriage) {
        mUi->z_kingaku->setText(s.uriage);
    } else {
        // A cash-on-delivery amount of 0 means none.
        mUi->z_kingaku->setText(s.daibiki == u"0" ? QString() : s.daibiki);
    }
    for (int n = 1; n <= DestinationSettings::ItemCount; ++n)
        itemField(n)->setText(s.itemNames[n - 1]);
    mUi->s_year->setText(slashField(s.arriveDate, 1));
    mUi->s_Month->setText(slashField(s.arriveDate, 2));
    mUi->s_day->setText(slashField(s.arriveDate, 3));
    // A stored label that the list does not offer selects nothing, and settings() then keeps the
    // stored label.
    selectTimeSlot(s.timeSelect);
    mUi->z_num1->setText(s.num);
    mUi->z_kg->setText(s.kg);
    mUi->z_value->setText(s.hoken);
}

QLineEdit *CustomerEditDialog::itemField(int number) const
{
    QLineEdit *fields[] = {mUi->z_goods1, mUi->z_goods2, mUi->z_goods3, mUi->z_goods4,
                           mUi->z_goods5};
    // number runs from 1 to 5.
    return fields[number - 1];
}

DestinationAddress CustomerEditDialog::address() const
{
    DestinationAddress a;
    a.namae1 = mUi->namae1->text();
    a.namae2 = mUi->namae2->text();
    a.zipcode = mUi->zipcode1->text() + mUi->zipcode2->text();
    // Without a selected prefecture, the area is empty rather than the combo box's text.
    a.area = mUi->area->currentIndex() >= 0 ? mUi->area->currentText() : QString();
    a.city = mUi->city->text();
    a.location = mUi->location->text();
    a.building = mUi->building->text();
    // The phone always has two dashes. "03", "1234" and "5678" give "03-1234-5678", and three
    // empty boxes give "--".
    a.tel = mUi->tel1->text() + u'-' + mUi->tel2->text() + u'-' + mUi->tel3->text();
    a.notes = mUi->notes->toPlainText();
    return a;
}

DestinationSettings CustomerEditDialog::settings() const
{
    DestinationSettings s = mOpenedSettings;
    // The sender is replaced by the current selection even when nothing is selected.
    s.companyId = mUi->companylist->selectedId();
    if (mEdition.amount == DestinationDialogEdition::Amount::Uriage)
        s.uriage = mUi->z_kingaku->text();
    else if (mEdition.amount == DestinationDialogEdition::Amount::Daibiki)
        s.daibiki = mUi->z_kingaku->text();
    // The hidden fifth item still holds the value it opened with.
    for (int n = 1; n <= DestinationSettings::ItemCount; ++n)
        s.itemNames[n - 1] = itemField(n)->text();
    // Hidden fields keep their opened values. Three empty date boxes would give "//".
    if (mEdition.dateShown)
        s.arriveDate =
            mUi->s_year->text() + u'/' + mUi->s_Month->text() + u'/' + mUi->s_day->text();
    // A stored label the list does not offer stays until another is chosen.
    if (mUi->timeSelect->currentIndex() >= 0)
        s.timeSelect = mUi->timeSelect->currentText();
    if (mEdition.countShown)
        s.num = mUi->z_num1->text();
    if (mEdition.weightShown)
        s.kg = mUi->z_kg->text();
    if (mEdition.insuredShown)
        s.hoken = mUi->z_value->text();
    return s;
}

void CustomerEditDialog::save()
{
    // A postal code typed as "100-0005" or in full-width digits is kept as its seven digits.
    ZipCodeInput::take(mUi->zipcode1, mUi->zipcode2);
    int id = -1;
    try {
        // Only StoreException is caught here. Any other exception leaves this method.
        id = mStore.save(destinationId(), address(), settings());
    } catch (const StoreException &error) {
        // Nothing was written; the typed values stay for another try.
        DatabaseTrouble::report(mSession.dialogs(), error);
        return;
    }
    // The new ID is set before the signal, so slots connected to addressBookChanged can read it
    // from statusText(1). accept then clears it through done().
    mStatus[1]->setText(QString::number(id));
    emit addressBookChanged();
    accept();
}

void CustomerEditDialog::deleteDestination()
{
    const int id = destinationId();
    if (id < 0)
        return;
    // Cancelling the confirmation leaves the dialog open and the record untouched.
    if (!mSession.dialogs().confirmOkCancel(Notice, QStringLiteral("削除してもよろしいですか？")))
        return;
    bool removed = false;
    // An error leaves removed false, so it also ends in the failure message and the dialog stays
    // open.
    reportErrors(mSession.dialogs(), [&] { removed = mStore.remove(mSession.dialogs(), id); });
    if (!removed) {
        mSession.dialogs().messageBox(Notice, QStringLiteral("削除に失敗しました"));
        return;
    }
    emit addressBookChanged();
    accept();
}

void CustomerEditDialog::fillFromZipCode(const QString &code)
{
    QStringList rows;
    // After an error, rows stays empty and the fields below are set from an empty line.
    reportErrors(mSession.dialogs(),
                 [&] { zipLookup(rows, mSession.folders().zipDbPath(), code); });
    const QString first = rows.value(0);
    // Fields 1 to 3 of the first row go to the prefecture, the city and the location.
    selectPrefecture(strictFieldAt(first, 1));
    mUi->city->setText(strictFieldAt(first, 2));
    mUi->location->setText(strictFieldAt(first, 3));
}

void CustomerEditDialog::lookupZipCode()
{
    if (const std::optional<QString> code =
            ZipCodeInput::takeOrTell(mSession.dialogs(), mUi->zipcode1, mUi->zipcode2))
        fillFromZipCode(*code);
}

void CustomerEditDialog::searchZipCode()
{
    const QString typed = mUi->zipcode1->text() + mUi->zipcode2->text();
    // With the first box empty, the guide searches by the typed address text instead of by the
    // code.
    mZipGuide.searchFor(mUi->zipcode1->text().isEmpty()
                            ? mUi->city->text() + mUi->location->text() + mUi->building->text()
                            : ZipCodeText::normalized(typed));
    if (mZipGuide.exec() != QDialog::Accepted)
        return;
    // Cell 1 is the code and cells 2 to 4 are the prefecture, city and location. The building is
    // cleared because it belonged to the old address.
    const QString code = mZipGuide.cell(1);
    mUi->zipcode1->setText(code.left(3));
    mUi->zipcode2->setText(code.mid(3, 4));
    selectPrefecture(mZipGuide.cell(2));
    mUi->city->setText(mZipGuide.cell(3));
    mUi->location->setText(mZipGuide.cell(4));
    mUi->building->clear();
}

void CustomerEditDialog::pickItem(int number)
{
    if (mPhrases.exec() != QDialog::Accepted)
        return;
    itemField(number)->setText(mPhrases.selectedPhrase());
    // The signal fires only when a phrase was chosen.
    emit itemPicked();
}

void CustomerEditDialog::clear()
{
    // Every line edit is emptied, including the hidden year box.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    mUi->notes->clear();
    mUi->area->setCurrentIndex(-1);
    // Index -1 leaves no time slot chosen, so settings() keeps the opened label.
    mUi->timeSelect->setCurrentIndex(-1);
    mUi->companylist->clearSelection();
}

void CustomerEditDialog::done(int result)
{
    // This runs on both accept and reject. The mode panel is left as it is until the next setMode.
    clear();
    mStatus[1]->clear();
    mStatus[2]->clear();
    QDialog::done(result);
}

bool CustomerEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mUi->zipcode2) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter looks up the code and is consumed, so the key goes no further.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                lookupZipCode();
                return true;
            }
            if (key == Qt::Key_Tab) {
                // A code that needs correcting keeps the caret.
                const bool taken =
                    ZipCodeInput::takeOrTell(mSession.dialogs(), mUi->zipcode1, mUi->zipcode2)
                        .has_value();
                // The address is filled from the boxes as takeOrTell left them.
                if (taken)
                    fillFromZipCode(mUi->zipcode1->text() + mUi->zipcode2->text());
                // Returning false lets Tab move the focus. A code that was not taken consumes the
                // key, so the caret stays.
                return !taken;
            }
        } else if (event->type() == QEvent::FocusOut && mUi->city->text().isEmpty() &&
                   !mUi->zipcode1->text().isEmpty() && !mUi->zipcode2->text().isEmpty()) {
            // Leaving by mouse only fills an empty address, and only from a whole code.
            if (const std::optional<QString> code =
                    ZipCodeInput::take(mUi->zipcode1, mUi->zipcode2))
                fillFromZipCode(*code);
        }
    }
    // Every other event, and every other watched object, goes on to the base class.
    return QDialog::eventFilter(watched, event);
}
