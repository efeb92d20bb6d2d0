#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the check before a print can find on a label.
enum class FindingKind
{
    Overflow,   // a text that does not fit where it prints, or that the history cuts
    ZipCode,    // a postal code that is not in the nationwide table
    Prefecture, // a prefecture or city that disagrees with the postal code's
    Tel,        // digits that cannot be a Japanese telephone number
    Missing,    // no name, no address, or no amount on a paper that collects cash
    Duplicate,  // the same parcel to the same destination recorded a few days ago
};

namespace FindingKinds {

const QList<FindingKind> &all();
// The kind's word on the command line and in the settings: "overflow", "zipcode", ...
QString word(FindingKind kind);
std::optional<FindingKind> fromWord(const QString &word);
// The kind as the window names it: "文字あふれ", "郵便番号", ...
QString title(FindingKind kind);

} // namespace FindingKinds
