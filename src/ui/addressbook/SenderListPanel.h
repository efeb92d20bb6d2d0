#pragma once

#include "store/StoreLocation.h"

#include <QString>
#include <QWidget>

class Dialogs;
class QPushButton;
class SenderEditDialog;
class SenderTree;

// The contents of the main window's sender box: the sender list "ListView2"
// and the buttons to add and edit senders. Whenever the sender to compose may
// have changed (a click on the list, after the sender dialog closed) it emits
// senderChosen with the selected sender's ID, empty when the list is empty;
// the window then composes that sender into the current waybill and redraws.
class SenderListPanel : public QWidget
{
    Q_OBJECT

public:
    SenderListPanel(Dialogs &dialogs, const StoreLocation &address, SenderEditDialog &editor,
                    QWidget *parent = nullptr);

    // Fills the list from table company, keeping the sort state.
    void dataRead();
    SenderTree *list() const { return mList; }
    // The selected sender's ID; the first sender's when none is selected.
    QString selectedId() const;
    QPushButton *csvExportButton() const { return mCsvExport; }

    void editSelected();
    void addSender();

signals:
    void senderChosen(const QString &id);
    // The sender dialog closed: a sender may have been added, changed or deleted.
    void sendersEdited();

private:
    void showEditor(const QString &id);
    // Selects index (the last item when index is just past the end), the
    // first item when that leaves no selection, then announces the sender.
    void reselect(int index);

    Dialogs &mDialogs;
    StoreLocation mAddress;
    SenderEditDialog &mEditor;
    SenderTree *mList;
    QPushButton *mCsvExport;
};
