#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

class HistoryEntry;

// The current waybill a history row is printed again from: every line the row
// recorded (destination, items, amount, delivery date and time slot, count,
// weight, charge, insured value, sender), so that the label prints as it did.
namespace HistoryReprint {

// SingleDataLine::LineCount lines; the amount goes to the payment amount in
// edition 10 and to the cash-on-delivery amount in the others.
QStringList waybill(const HistoryEntry &entry, int edition);
// The print date of the reprint where the edition's form prints one (its
// shipping date): the row's. Nothing elsewhere, or when the row's date does
// not read: the date chosen in the window applies.
std::optional<QDate> printDate(const HistoryEntry &entry, int edition);

} // namespace HistoryReprint
