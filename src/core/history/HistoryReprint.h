#pragma once

#include <QStringList>

class HistoryEntry;

// The current waybill a history row is printed again from: the destination,
// items, count, insured value and sender of the row, without its delivery
// date and time slot.
namespace HistoryReprint {

// SingleDataLine::LineCount lines; the amount goes to the payment amount in
// edition 10 and to the cash-on-delivery amount in the others.
QStringList waybill(const HistoryEntry &entry, int edition);

} // namespace HistoryReprint
