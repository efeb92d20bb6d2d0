#pragma once

#include <QString>

#include <optional>

class Dialogs;
class QLineEdit;

// The postal code of a dialog's two code fields (three and four digits), read
// the way people type it: "100-0005" or "〒1000005" in the first field,
// full-width digits or spaces anywhere.
namespace ZipCodeInput {

// The seven digits of the two fields together, written back into them as
// three and four digits; nothing when they do not make seven digits.
std::optional<QString> take(QLineEdit *first, QLineEdit *second);
// As take, but a code that is not seven digits is refused with a notice.
std::optional<QString> takeOrTell(Dialogs &dialogs, QLineEdit *first, QLineEdit *second);
// A whole code in the first field alone ("〒100-0005" pasted there), split into
// the two fields whatever the second held; nothing when it is not seven digits.
std::optional<QString> takeWhole(QLineEdit *first, QLineEdit *second);

} // namespace ZipCodeInput
