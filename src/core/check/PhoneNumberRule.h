#pragma once

#include <QString>

#include <optional>

// Whether the digits of a telephone number can be a Japanese number: a fixed
// line or a toll-free or shared-cost number has ten digits after a leading 0
// ("03-1234-5678", "0120-123-456"); mobile, IP and the other non-geographic
// numbers have eleven and start 020, 050, 060, 070, 080, 090 or 0800. Hyphens,
// spaces, brackets and the width of digits do not count; "+81" stands for the 0.
namespace PhoneNumberRule {

// Why the number cannot be one, for the user; nothing when it can, or when
// no number was given ("", "--").
std::optional<QString> problem(const QString &tel);

} // namespace PhoneNumberRule
