#pragma once

#include "history/HistoryEditEdition.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class HistoryEntry;
class QLabel;
class QLineEdit;
class Session;
namespace Ui {
class RirekiEditDialog;
}

// "送付履歴編集": corrects or deletes one row of the shipment history, and
// takes the carrier's slip number, which the recording leaves empty. The
// status bar shows "修正" and the row's ID.
class RirekiEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RirekiEditDialog(Session &session, QWidget *parent = nullptr);
    ~RirekiEditDialog() override;

    // Shows the row of that ID modally. A row deleted meanwhile opens nothing
    // and only has the history read again.
    int openRow(int historyId);
    QString statusText(int panel) const;

    // "保　存": refuses a value too long for the history and stays open;
    // otherwise writes the row and closes, even when the database refused it
    // (after saying so).
    void save();
    // "削　除", after a confirmation; a refused delete is reported and the
    // dialog stays open.
    void deleteRow();

signals:
    // A row was saved or deleted: the history grid reads its rows again.
    void historyChanged();

private:
    void applyEdition();
    void fill(const HistoryEntry &entry);
    void selectTimeSlot(const QString &stored);
    int rowId() const;

    Session &mSession;
    HistoryEditEdition mEdition;
    std::unique_ptr<Ui::RirekiEditDialog> mUi;
    QLabel *mStatus[2];
    QString mStoredTimeSlot;
    QDate mShownSendDate;
};
