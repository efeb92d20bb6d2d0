/*
 * Reads decimal integers for strToInt and strToIntDef through one parser. The parser rejects
 * empty, blank-only and trailing-blank text before calling QString::toInt, and a toInt failure
 * also gives no value, which strToIntDef turns into its fallback.
 */
#include "text/NumberText.h"

#include "text/ConversionError.h"

#include <optional>

namespace {

std::optional<int> parseInt(const QString &text)
{
    // Leading blanks and a sign are accepted, trailing blanks are not.
    if (text.trimmed().isEmpty() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int strToInt(const QString &text)
{
    if (const auto value = parseInt(text))
        return *value;
    throw ConversionError(
        QStringLiteral("「%1」は整数として読めません").arg(ConversionError::shown(text)));
}

int strToIntDef(const QString &text, int fallback)
{
    return parseInt(text).value_or(fallback);
}
