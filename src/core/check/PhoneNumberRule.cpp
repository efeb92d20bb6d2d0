/*
 * Judges a telephone number by its digits alone. The digits are extracted, a leading +81 is turned
 * back into 0, and the number must start with a single 0. The count of digits must then be eleven
 * for the listed prefixes and ten for all others.
 */
#include "check/PhoneNumberRule.h"

#include <QStringList>

#include <algorithm>

namespace PhoneNumberRule {

namespace {

QString digitsOf(const QString &tel)
{
    QString digits;
    // Full-width digits become ASCII digits under NFKC; every other character is dropped.
    for (const QChar c : tel.normalized(QString::NormalizationForm_KC)) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

bool elevenDigitPrefix(const QString &digits)
{
    static const QStringList prefixes{
        QStringLiteral("020"), QStringLiteral("050"), QStringLiteral("060"),  QStringLiteral("070"),
        QStringLiteral("080"), QStringLiteral("090"), QStringLiteral("0800"),
    };
    for (const QString &prefix : prefixes) {
        if (digits.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> problem(const QString &tel)
{
    QString digits = digitsOf(tel);
    // "--": the three empty parts of a number nobody gave.
    const bool onlySeparators =
        std::none_of(tel.cbegin(), tel.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (digits.isEmpty() && onlySeparators)
        return std::nullopt;
    if (tel.normalized(QString::NormalizationForm_KC).trimmed().startsWith(u'+')) {
        if (!digits.startsWith(QStringLiteral("81")))
            return QStringLiteral("電話番号「%1」は日本の番号ではありません。").arg(tel);
        // Examples: "+81 3-1234-5678" gives "81312345678", which becomes "0312345678". "+81
        // (0)3-1234-5678" gives "810312345678"; the "810" is skipped, giving the same result.
        digits = u'0' + digits.mid(digits.startsWith(QStringLiteral("810")) ? 3 : 2);
    }
    // A leading "00" is refused as well as a missing 0.
    if (!digits.startsWith(u'0') || digits.startsWith(QStringLiteral("00")))
        return QStringLiteral("電話番号「%1」は0と市外局番で始まっていません。").arg(tel);
    // Example: "090-1234-5678" has 11 digits and prefix 090, so it fits; "03-1234-567" has 9
    // digits, and its message names 9.
    const bool fits = elevenDigitPrefix(digits) ? digits.size() == 11 : digits.size() == 10;
    if (!fits)
        return QStringLiteral("電話番号「%1」は%2桁です。日本の電話番号は10桁（携帯電話など"
                              "は11桁）です。")
            .arg(tel)
            .arg(digits.size());
    return std::nullopt;
}

} // namespace PhoneNumberRule
