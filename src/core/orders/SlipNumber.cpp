/*
 * Checks a slip number as typed or scanned. normalized() drops spaces and both kinds of hyphen and
 * turns any Unicode digit into its ASCII digit. problem() checks that result in turn for
 * emptiness, non-digits, length and, when asked, the twelve-digit mod-7 check digit, and returns
 * only the first complaint or an empty string.
 */
#include "orders/SlipNumber.h"

bool SlipNumber::hasCheckDigit(int edition)
{
    return edition >= 20 && edition <= 60;
}

QString SlipNumber::normalized(const QString &number)
{
    QString result;
    for (const QChar c : number) {
        if (c.isDigit())
            result.append(QChar(u'0' + c.digitValue()));
        else if (!c.isSpace() && c != u'-' && c != u'－')
            result.append(c);
    }
    return result;
}

QString SlipNumber::problem(const QString &number, bool checkDigit)
{
    const QString digits = normalized(number);
    if (digits.isEmpty())
        return QStringLiteral("伝票番号が入力されていません。");
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("伝票番号は数字で入力してください（%1）。").arg(number);
    }
    if (digits.size() > 20)
        return QStringLiteral("伝票番号が長すぎます（%1桁）。").arg(digits.size());
    if (!checkDigit)
        return {};
    if (digits.size() != 12)
        return QStringLiteral("伝票番号は12桁です（%1は%2桁）。").arg(digits).arg(digits.size());
    // Eleven digits fit easily in a qint64. Example: 12345678901 % 7 is 3, so 123456789013 passes
    // and 123456789014 is refused.
    const qint64 body = digits.left(11).toLongLong();
    if (body % 7 != digits.at(11).digitValue())
        return QStringLiteral("伝票番号のチェックデジットが合いません（%1）。読み直してください。")
            .arg(digits);
    return {};
}
