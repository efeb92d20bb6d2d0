/*
 * Edits one sender in the address store. The constructor builds the whole form in code. Each show
 * applies the edition's heading and layout and then reloads the fields for the ID given to
 * setSenderId, so that call must come before exec. Loading also writes the sender into the
 * session's single-data waybill lines. Save checks field lengths, then inserts when the ID is
 * empty and updates otherwise, and the second postal-code part is watched so that Enter, or
 * leaving it, looks up the address.
 */
#include "addressbook/SenderEditDialog.h"

#include "addressbook/Prefectures.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "platform/ErrorBoundary.h"
#include "store/ZipCodeText.h"
#include "store/ZipCodes.h"
#include "text/FieldList.h"
#include "waybill/SingleDataLine.h"
#include "zipcode/WholeZipCodeEntry.h"
#include "zipcode/ZipCodeInput.h"
#include "zipcode/ZipGuideDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Each of the three account-number parts takes at most this many characters.
constexpr int AccountPartLength = 10;
// The dialog height used when only the heading, name and account rows are shown.
constexpr int PaymentSlipHeight = 250;

// Lays the widgets out left to right with no margins, and puts a label holding the separator
// between neighbours when the separator is not empty; the returned box has no parent until a
// layout takes it.
QWidget *row(std::initializer_list<QWidget *> widgets, const QString &separator = {})
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (QWidget *widget : widgets) {
        if (!first && !separator.isEmpty()) {
            layout->addWidget(new QLabel(separator));
        }
        layout->addWidget(widget);
        first = false;
    }
    return box;
}

} // namespace

SenderEditDialog::SenderEditDialog(Session &session, ZipGuideDialog &zipGuide, QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mZipGuide(zipGuide)
    , mStore(session.dialogs(), session.stores().address)
{
    setObjectName(QStringLiteral("fsenderEdit"));
    mHeading = new QLabel(QStringLiteral("差出人編集"));
    mHeading->setObjectName(QStringLiteral("Label4"));

    mName = addLineEdit("y_namae");
    auto *nameForm = new QFormLayout;
    nameForm->addRow(QStringLiteral("お名前"), mName);

    const char *accountNames[] = {"tagkey1", "tagkey2", "tagkey3"};
    for (int part = 0; part < 3; ++part) {
        mAccount[part] = addLineEdit(accountNames[part], AccountPartLength);
    }
    mAccountRow = row({new QLabel(QStringLiteral("口座番号")),
                       row({mAccount[0], mAccount[1], mAccount[2]}, QStringLiteral("-"))});

    // The first part takes a whole code typed or pasted into it, and splits it.
    mZip1 = addLineEdit("y_yubin1");
    // The second part takes at most four characters, the last four of the seven-digit code.
    mZip2 = addLineEdit("y_yubin2", 4);
    mZip2->installEventFilter(this);
    new WholeZipCodeEntry(mZip1, mZip2, session.dialogs());
    auto *zipSearch = new QPushButton(QStringLiteral("郵便番号検索"));
    zipSearch->setObjectName(QStringLiteral("ZipSearchButton"));
    mArea = new QComboBox;
    mArea->setObjectName(QStringLiteral("area"));
    mArea->addItems(prefectureNames());
    mCity = addLineEdit("city");
    mLocation = addLineEdit("location");
    mBuilding = addLineEdit("building");
    const char *telNames[] = {"y_tel1", "y_tel2", "y_tel3"};
    for (int part = 0; part < 3; ++part) {
        mTel[part] = addLineEdit(telNames[part]);
    }
    mAddressPanel = new QWidget;
    mAddressPanel->setObjectName(QStringLiteral("AddressPanel"));
    auto *addressForm = new QFormLayout(mAddressPanel);
    addressForm->setContentsMargins(0, 0, 0, 0);
    auto *zipRow = row({mZip1, mZip2}, QStringLiteral("-"));
    zipRow->layout()->addWidget(zipSearch);
    addressForm->addRow(QStringLiteral("郵便番号"), zipRow);
    addressForm->addRow(QStringLiteral("都道府県"), mArea);
    addressForm->addRow(QStringLiteral("市区町村"), mCity);
    addressForm->addRow(QStringLiteral("町名番地"), mLocation);
    addressForm->addRow(QStringLiteral("建物等"), mBuilding);
    addressForm->addRow(QStringLiteral("電話番号"),
                        row({mTel[0], mTel[1], mTel[2]}, QStringLiteral("-")));

    auto *saveButton = new QPushButton(QStringLiteral("保　存"));
    saveButton->setObjectName(QStringLiteral("SaveButton"));
    // None of the buttons is auto-default, so Enter in a field does not press save, cancel or
    // delete.
    saveButton->setAutoDefault(false);
    auto *cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    cancelButton->setAutoDefault(false);
    auto *deleteButton = new QPushButton(QStringLiteral("削　除"));
    deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    deleteButton->setAutoDefault(false);
    zipSearch->setAutoDefault(false);

    auto *statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    mStatus = new QLabel;
    statusBar->addWidget(mStatus);
    // It carries the sender's ID for the dialog; the user has no use for it.
    statusBar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mHeading);
    layout->addLayout(nameForm);
    layout->addWidget(mAccountRow);
    layout->addWidget(mAddressPanel);
    layout->addStretch();
    layout->addWidget(row({deleteButton, cancelButton, saveButton}));
    layout->addWidget(statusBar);

    connect(zipSearch, &QPushButton::clicked, this, &SenderEditDialog::searchZipCode);
    connect(saveButton, &QPushButton::clicked, this, &SenderEditDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(deleteButton, &QPushButton::clicked, this, &SenderEditDialog::deleteSender);
}

QLineEdit *SenderEditDialog::addLineEdit(const char *name, int maxLength)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    return edit;
}

// The ID is also mirrored into the hidden status bar.
void SenderEditDialog::setSenderId(const QString &id)
{
    mSenderId = id;
    mStatus->setText(id);
}

QString SenderEditDialog::heading() const
{
    return mHeading->text();
}

void SenderEditDialog::applyEdition()
{
    const int edition = mSession.editionCode();
    // Edition 10 (payment slip) shows the account-number row in place of the address panel.
    const bool paymentSlip = edition == 10;
    switch (edition) {
    case 10:
        mHeading->setText(QStringLiteral("加入者名"));
        break;
    case 20:
    case 30:
    case 40:
        mHeading->setText(QStringLiteral("ご依頼主"));
        break;
    case 50:
        mHeading->setText(QStringLiteral("荷送人"));
        break;
    // Any other code keeps the heading already shown.
    default:
        break;
    }
    mAccountRow->setVisible(paymentSlip);
    mAddressPanel->setVisible(!paymentSlip);
    if (paymentSlip) {
        // The layout must drop the hidden panel first, or it keeps the old minimum.
        layout()->activate();
        resize(width(), PaymentSlipHeight);
    }
}

void SenderEditDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(QApplication::applicationDisplayName());
    applyEdition();
    dataRead();
    QDialog::showEvent(event);
}

void SenderEditDialog::selectPrefecture(const QString &name)
{
    // findText gives -1 for a name not in the list, which leaves no prefecture selected.
    mArea->setCurrentIndex(mArea->findText(name));
}

void SenderEditDialog::dataRead()
{
    // Every line edit is emptied, so a new sender (empty ID), or one that fails to load, opens
    // blank instead of showing the last sender's values.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->clear();
    }
    mArea->setCurrentIndex(-1);
    if (mSenderId.isEmpty()) {
        return;
    }
    std::optional<Sender> sender;
    reportErrors(mSession.dialogs(), [&] { sender = mStore.load(mSenderId); });
    if (!sender) {
        return;
    }
    mName->setText(sender->name);
    // The stored code is one seven-digit string: "1000005" splits into "100" and "0005".
    mZip1->setText(sender->zipCode.left(3));
    mZip2->setText(sender->zipCode.mid(3, 4));
    selectPrefecture(sender->area);
    mCity->setText(sender->city);
    mLocation->setText(sender->location);
    mBuilding->setText(sender->building);
    for (int part = 0; part < 3; ++part) {
        // Parts 1 to 3 of the dash-separated number go into the three telephone fields.
        mTel[part]->setText(dashField(sender->tel, part + 1));
        mAccount[part]->setText(sender->account[part]);
    }
    // Loading a sender also makes it the sender in the session's waybill lines.
    putIntoWaybill(*sender);
}

void SenderEditDialog::putIntoWaybill(const Sender &sender)
{
    QStringList &lines = mSession.singleData;
    constexpr int LastAccountLine = 40;
    // The shared lines are padded so indices 38 to 40 exist: a list of 10 lines gets 31 empty ones
    // and reaches 41.
    while (lines.size() <= LastAccountLine) {
        lines.append(QString());
    }
    lines[SingleDataLine::SenderName] = sender.name;
    lines[SingleDataLine::SenderZip] = sender.zipCode;
    lines[SingleDataLine::SenderAddress1] = sender.area + sender.city + sender.location;
    lines[SingleDataLine::SenderAddress2] = sender.building;
    lines[SingleDataLine::SenderTel] = sender.tel;
    for (int part = 0; part < 3; ++part) {
        lines[38 + part] = sender.account[part];
    }
}

Sender SenderEditDialog::sender() const
{
    Sender sender;
    sender.id = mSenderId;
    sender.name = mName->text();
    sender.zipCode = mZip1->text() + mZip2->text();
    // When no prefecture is selected, the area is empty rather than the combo's text.
    sender.area = mArea->currentIndex() >= 0 ? mArea->currentText() : QString();
    sender.city = mCity->text();
    sender.location = mLocation->text();
    sender.building = mBuilding->text();
    // The parts are always joined with '-', so all-empty fields give "--"; dashField reads the
    // same parts back when the sender is loaded.
    sender.tel = mTel[0]->text() + u'-' + mTel[1]->text() + u'-' + mTel[2]->text();
    for (int part = 0; part < 3; ++part) {
        sender.account[part] = mAccount[part]->text();
    }
    return sender;
}

void SenderEditDialog::save()
{
    // A postal code typed as "100-0005" or in full-width digits is kept as its seven digits.
    ZipCodeInput::take(mZip1, mZip2);
    // The sender is read after take, so it gets the normalized digits.
    const Sender current = sender();
    const QString problem = SenderStore::lengthProblem(current);
    // A length problem is shown, and the dialog stays open with the typed values.
    if (!problem.isEmpty()) {
        mSession.dialogs().messageBox(QStringLiteral("確認"), problem);
        return;
    }
    reportErrors(mSession.dialogs(), [&] {
        if (mSenderId.isEmpty()) {
            mStore.insert(current);
        } else {
            mStore.update(current);
        }
    });
    // This runs once the store call returns, whatever its outcome.
    accept();
}

void SenderEditDialog::deleteSender()
{
    // A new, unsaved sender has nothing to delete, and the dialog stays open.
    if (mSenderId.isEmpty()) {
        return;
    }
    reportErrors(mSession.dialogs(), [&] { mStore.remove(mSenderId, heading()); });
    accept();
}

void SenderEditDialog::lookupZipCode()
{
    // Nothing happens when no whole code can be taken from the two fields.
    const std::optional<QString> code = ZipCodeInput::takeOrTell(mSession.dialogs(), mZip1, mZip2);
    if (!code)
        return;
    QStringList rows;
    reportErrors(mSession.dialogs(),
                 [&] { zipLookup(rows, mSession.folders().zipDbPath(), *code); });
    // value(0) gives an empty string when there are no rows, so a code without a match clears the
    // prefecture, city and location.
    const QString first = rows.value(0);
    if (first.isEmpty()) {
        selectPrefecture(QString());
        mCity->clear();
        mLocation->clear();
        return;
    }
    // Fields 1, 2 and 3 of the first row are the prefecture, city and location.
    selectPrefecture(strictFieldAt(first, 1));
    mCity->setText(strictFieldAt(first, 2));
    mLocation->setText(strictFieldAt(first, 3));
}

void SenderEditDialog::searchZipCode()
{
    // With the first part empty, the guide searches the typed address; otherwise it searches the
    // normalized code.
    mZipGuide.searchFor(mZip1->text().isEmpty()
                            ? mCity->text() + mLocation->text() + mBuilding->text()
                            : ZipCodeText::normalized(mZip1->text() + mZip2->text()));
    if (mZipGuide.exec() != QDialog::Accepted) {
        return;
    }
    // Cell 1 is the chosen code, split three and four like the typed fields; cells 2 to 4 give the
    // prefecture, city and location, and the building is cleared.
    const QString code = mZipGuide.cell(1);
    mZip1->setText(code.left(3));
    mZip2->setText(code.mid(3, 4));
    selectPrefecture(mZipGuide.cell(2));
    mCity->setText(mZipGuide.cell(3));
    mLocation->setText(mZipGuide.cell(4));
    mBuilding->clear();
}

bool SenderEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mZip2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lookupZipCode();
            // Enter is consumed here, so it reaches neither the field nor the dialog.
            return true;
        }
    } else if (watched == mZip2 && event->type() == QEvent::FocusOut && mCity->text().isEmpty() &&
               ZipCodeInput::take(mZip1, mZip2)) {
        // Leaving a whole code by Tab or mouse fills an empty address, as the
        // destination and waybill dialogs do; a typed address is kept.
        lookupZipCode();
    }
    // Every other event, the focus-out included, goes on to the base filter.
    return QDialog::eventFilter(watched, event);
}
