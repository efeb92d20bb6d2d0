#pragma once

#include "check/PostalAreas.h"

#include <QString>

#include <optional>

// Whether an address agrees with the places of its postal code: it starts
// with the code's city, or with the code's prefecture and then its city. The
// prefecture may be written without 都, 府 or 県 ("東京千代田区") or left out,
// the county of a town may be left out ("当別町" for 石狩郡当別町), and so may
// the ward of a city that has wards ("札幌市" for 札幌市北区). Spaces and the
// width of letters and digits do not count.
namespace AddressAgreement {

// Why the address disagrees with every place of the code, naming the
// prefecture written or the code's city; nothing when it agrees with one.
// code: the seven digits, for the message.
std::optional<QString> disagreement(const QString &address, const QString &code,
                                    const QList<PostalAreas::Place> &places);

} // namespace AddressAgreement
