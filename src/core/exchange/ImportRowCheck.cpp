#include "exchange/ImportRowCheck.h"

#include "exchange/ImportFields.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Full-width digits and hyphen-like marks become ASCII; spaces go.
QString normalizedNumber(const QString &text)
{
    QString result;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            result += QChar(u'0' + (u - u'０'));
        else if (u == u'－' || u == u'ー' || u == u'‐' || u == u'−' || u == u'―')
            result += u'-';
        else if (!c.isSpace() && u != u'〒')
            result += c;
    }
    return result;
}

} // namespace

namespace ImportRowCheck {

QString repairZipCode(const QString &zipCode)
{
    static const QRegularExpression sevenDigits(QStringLiteral("^(\\d{3})-?(\\d{4})$"));
    static const QRegularExpression lostZero(QStringLiteral("^(\\d{2})-?(\\d{4})$"));
    const QString number = normalizedNumber(zipCode);
    if (const auto match = sevenDigits.match(number); match.hasMatch())
        return match.captured(1) + match.captured(2);
    if (const auto match = lostZero.match(number); match.hasMatch())
        return u'0' + match.captured(1) + match.captured(2);
    return zipCode;
}

QString repairTel(const QString &tel)
{
    static const QRegularExpression telForm(QStringLiteral("^[0-9()-]+$"));
    const QString number = normalizedNumber(tel);
    if (!telForm.match(number).hasMatch())
        return tel;
    const qsizetype digits =
        std::count_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (digits == 0)
        return tel;
    const QChar first =
        *std::find_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (first != u'0' && (digits == 9 || digits == 10))
        return u'0' + number;
    return number;
}

CheckedRow check(QStringList fields)
{
    using namespace ImportFields;
    CheckedRow row;
    fields.resize(Count);
    for (int field = 0; field < Count; ++field) {
        QString &value = fields[field];
        if (value.contains(u'\r') || value.contains(u'\n')) {
            value.remove(u'\r');
            value.replace(u'\n', u' ');
            row.repairs.append(label(field) + QStringLiteral("の改行を空白にしました"));
        }
        value = value.trimmed();
    }
    // "100-0005" is no damage: the import drops the hyphen itself.
    const QString zip = repairZipCode(fields[ZipCode]);
    if (zip != storedZipCode(fields[ZipCode]))
        row.repairs.append(QStringLiteral("郵便番号を%1にしました").arg(zip));
    fields[ZipCode] = zip;
    const QString tel = repairTel(fields[Tel]);
    if (tel != fields[Tel]) {
        row.repairs.append(QStringLiteral("電話番号を%1にしました").arg(tel));
        fields[Tel] = tel;
    }

    for (int field = 0; field < Count; ++field) {
        if (fields[field].contains(u','))
            row.refusals.append(label(field) + QStringLiteral("に「,」があります"));
    }
    if (const auto refusal = lengthRefusal(fields))
        row.refusals.append(QString(*refusal).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    row.fields = fields;
    return row;
}

} // namespace ImportRowCheck
