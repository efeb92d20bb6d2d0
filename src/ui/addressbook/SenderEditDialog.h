#pragma once

#include "addressbook/SenderStore.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class Session;
class ZipGuideDialog;

// Adds, changes and deletes one sender. The opener sets the ID of the sender
// to edit (empty for a new one) and runs the dialog modally; on showing, the
// dialog loads that sender and copies its values into the sender lines of the
// current waybill. In the payment slip edition only the name and the three
// account-number parts are shown; the hidden address fields keep their values
// and are saved unchanged.
class SenderEditDialog : public QDialog
{
    Q_OBJECT

public:
    SenderEditDialog(Session &session, ZipGuideDialog &zipGuide, QWidget *parent = nullptr);

    // The first status panel: the ID of the sender being edited.
    void setSenderId(const QString &id);
    QString senderId() const { return mSenderId; }
    QString heading() const;

    // Empties the fields and, with an ID, loads that sender.
    void dataRead();
    // The sender as the fields hold it.
    Sender sender() const;

    void save();
    void deleteSender();
    // Fills prefecture, city and town area from the typed postal code.
    void lookupZipCode();
    // Opens the postal-code guide and fills the address from the chosen row.
    void searchZipCode();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addLineEdit(const char *name, int maxLength = 0);
    void applyEdition();
    void putIntoWaybill(const Sender &sender);
    void selectPrefecture(const QString &name);

    Session &mSession;
    ZipGuideDialog &mZipGuide;
    SenderStore mStore;
    QString mSenderId;

    QLabel *mHeading;
    QLabel *mStatus;
    QWidget *mAccountRow;
    QWidget *mAddressPanel;
    QLineEdit *mName;
    QLineEdit *mAccount[3];
    QLineEdit *mZip1;
    QLineEdit *mZip2;
    QComboBox *mArea;
    QLineEdit *mCity;
    QLineEdit *mLocation;
    QLineEdit *mBuilding;
    QLineEdit *mTel[3];
};
