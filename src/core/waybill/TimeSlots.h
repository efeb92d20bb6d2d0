#pragma once

#include <QStringList>

#include <optional>

// The delivery time slots each carrier's form offers, printed as a mark in
// slots 61 onward. Editions without time slots have an empty list.
namespace TimeSlots {

constexpr int FirstSlot = 61;
constexpr int LastSlot = 67;

// The labels of slots 61, 62, ... of the edition.
const QStringList &labels(int edition);
// The slot marked for this label, which must match exactly; nothing for any
// other text, a label of another edition among them.
std::optional<int> markedSlot(int edition, const QString &label);
// The mark printed in the chosen slot: "〇" (U+3007).
QString mark();

} // namespace TimeSlots
