/*
 * Normalizes typed postal-code text. Only when it forms a complete code does it write the first
 * three characters into the first field and the rest into the second. The entry points differ in
 * which text they read and whether a failure shows a notice.
 */
#include "zipcode/ZipCodeInput.h"

#include "app/Dialogs.h"
#include "store/ZipCodeText.h"

#include <QLineEdit>

namespace ZipCodeInput {

namespace {

std::optional<QString> split(const QString &typed, QLineEdit *first, QLineEdit *second)
{
    const QString code = ZipCodeText::normalized(typed);
    if (!ZipCodeText::isComplete(code))
        return std::nullopt;
    first->setText(code.left(3));
    second->setText(code.mid(3));
    return code;
}

} // namespace

std::optional<QString> take(QLineEdit *first, QLineEdit *second)
{
    return split(first->text() + second->text(), first, second);
}

std::optional<QString> takeWhole(QLineEdit *first, QLineEdit *second)
{
    return split(first->text(), first, second);
}

std::optional<QString> takeOrTell(Dialogs &dialogs, QLineEdit *first, QLineEdit *second)
{
    // The notice quotes the fields as the user typed them, joined by a hyphen only when the second
    // field is not empty.
    const QString typed =
        second->text().isEmpty() ? first->text() : first->text() + u'-' + second->text();
    std::optional<QString> code = take(first, second);
    if (!code)
        dialogs.messageBox(QStringLiteral("確認"), ZipCodeText::notSevenDigitsMessage(typed));
    return code;
}

} // namespace ZipCodeInput
