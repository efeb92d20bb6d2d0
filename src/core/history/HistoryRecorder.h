#pragma once

#include "waybill/PrintDate.h"

#include <QDate>
#include <QVariantList>

#include <optional>

class Session;

// Records the current waybill as one row of the shipment history (table
// sender of the members file). Every message goes through the session's dialogs.
class HistoryRecorder
{
public:
    explicit HistoryRecorder(Session &session);

    // 0 when the row was written; 1 when a value is too long or the database
    // refused the row, after telling the user in one message. The row carries
    // today's date when the print date is suppressed, otherwise the print date.
    int writeHistory(const PrintDate &printDate, const QDate &today = QDate::currentDate());
    // As writeHistory, but tells nothing: empty when the row was written,
    // otherwise the message for the user (the value too long, or why the
    // database refused the row).
    // The row carries orderId, the order of the book the label belongs to.
    QString record(const PrintDate &printDate, const QDate &today = QDate::currentDate(),
                   const QString &orderId = {});
    // The row writeHistory would write for the current waybill; nothing, after
    // telling the user, when a value is too long.
    std::optional<QVariantList> historyRow(const PrintDate &printDate,
                                           const QDate &today = QDate::currentDate()) const;

    // The "履歴を書き込む" button: records the waybill without printing and says
    // so. From the print-settings page the row carries no destination ID.
    int recordWithoutPrinting(bool settingsPageActive, const PrintDate &printDate,
                              const QDate &today = QDate::currentDate());

private:
    std::optional<QString> lengthProblem() const;
    QVariantList row(const PrintDate &printDate, const QDate &today) const;
    QString line(int n) const;

    Session &mSession;
};
