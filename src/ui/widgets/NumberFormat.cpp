/*
 * Converts between the value of a numeric field and its text, for the decimal and hexadecimal
 * types. Decimal work goes through DecimalNumber, which read, typedValue, format, plainText and
 * toInt64 use to round with figure and roundMode. Hexadecimal text is parsed by readHex and
 * produced in format through toInt64. regroup rewrites a text being typed without reading its
 * value.
 */
#include "widgets/NumberFormat.h"

#include "widgets/DecimalNumber.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isLoneSign(const QString &text)
{
    return text == u"-" || text == u"+";
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

QChar singleChar(const QString &text, char16_t fallback)
{
    return text.size() == 1 ? text.front() : QChar(fallback);
}

// "1234567" -> "1,234,567"
QString grouped(const QString &digits, QChar separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it. For
        // "1234567" that is before index 1 (6 digits follow) and before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

std::optional<double> readHex(const NumberFormat &format, const QString &text)
{
    // Without validMinus a leading "-" is not a sign, so the hex digit check below rejects it.
    const bool negative = format.validMinus && text.startsWith(u'-');
    const QString digits = negative ? text.mid(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (!isHexDigit(c))
            return std::nullopt;
    }
    bool ok = false;
    // More than 64 bits of digits fails here through ok.
    const quint64 magnitude = digits.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    if (format.validMinus) {
        // The magnitude must fit a qint64 so that format can show it back.
        if (magnitude > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return negative ? -double(magnitude) : double(magnitude);
    }
    if (magnitude > std::numeric_limits<quint32>::max())
        return std::nullopt;
    // Read as 32-bit two's complement: "FFFFFFFF" gives -1 and "80000000" gives -2147483648.
    return double(qint32(quint32(magnitude)));
}

} // namespace

NumberFormat NumberFormat::forLocale(const QLocale &locale)
{
    NumberFormat format;
    format.decimalPoint = singleChar(locale.decimalPoint(), u'.');
    format.groupSeparator = singleChar(locale.groupSeparator(), u',');
    // read strips group separators, so a separator equal to the decimal point would erase the
    // point. The separator becomes the other of "," and ".".
    if (format.groupSeparator == format.decimalPoint)
        format.groupSeparator = format.decimalPoint == u',' ? u'.' : u',';
    return format;
}

std::optional<double> NumberFormat::read(const QString &text) const
{
    if (text.isEmpty() || isLoneSign(text))
        return 0.0;
    if (type == NumberType::ntHex)
        return readHex(*this, text);
    QString cleaned;
    for (QChar c : text) {
        // Control characters are dropped along with separators.
        if (c != groupSeparator && c.unicode() >= 0x20)
            cleaned += c;
    }
    if (cleaned.isEmpty() || isLoneSign(cleaned))
        return 0.0;
    const auto number = DecimalNumber::read(cleaned, decimalPoint);
    if (!number)
        return std::nullopt;
    const double value = number->toDouble();
    // A non-finite result counts as not a number.
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> NumberFormat::typedValue(const QString &text) const
{
    const auto value = read(text);
    // Hex values, and values with a free figure (-1), are taken as read.
    if (!value || type == NumberType::ntHex || figure < 0)
        return value;
    return DecimalNumber::fromDouble(*value).rounded(figure, roundMode).toDouble();
}

QString NumberFormat::format(double value, bool keepPlus) const
{
    QString text;
    bool zero = false;
    if (type == NumberType::ntHex) {
        // The magnitude of the most negative 64-bit number has no 63-bit form.
        const qint64 number = qMax(toInt64(value), -std::numeric_limits<qint64>::max());
        zero = number == 0;
        // figure pads with leading zeros: figure 4 with 26 gives "001A". A figure below 1 still
        // gives at least one digit.
        const int digits = qMax(1, figure);
        if (validMinus) {
            text = QString::number(qAbs(number), 16).toUpper().rightJustified(digits, u'0');
            if (number < 0)
                text.prepend(u'-');
        } else {
            // Without validMinus the value saturates to 32 bits and shows its unsigned form, so -1
            // shows as "FFFFFFFF", matching readHex.
            const auto saturated = qint32(std::clamp<qint64>(
                number, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
            text = QString::number(quint32(saturated), 16).toUpper().rightJustified(digits, u'0');
        }
    } else {
        DecimalNumber number = DecimalNumber::fromDouble(value);
        if (figure >= 0)
            number = number.rounded(figure, roundMode);
        zero = number.isZero();
        text = comma ? grouped(number.integerDigits(), groupSeparator) : number.integerDigits();
        QString decimals = number.fractionDigits();
        // fixed only pads, because rounding above has already cut the decimals to figure: with
        // figure 2, 1.5 shows as "1.50".
        if (fixed && figure >= 0)
            decimals = decimals.leftJustified(figure, u'0');
        if (!decimals.isEmpty())
            text += decimalPoint + decimals;
        // Hex text ignores keepPlus; here a value that is not negative keeps the "+" the user
        // typed.
        if (number.isNegative())
            text.prepend(u'-');
        else if (keepPlus)
            text.prepend(u'+');
    }
    // The zero test is made after rounding, so a value that rounds to 0 also shows as empty.
    return zero && !zeroVisible ? QString() : text;
}

QString NumberFormat::plainText(double value) const
{
    return DecimalNumber::fromDouble(value).toText(decimalPoint);
}

qint64 NumberFormat::toInt64(double value) const
{
    return DecimalNumber::fromDouble(value).rounded(0, roundMode).toInt64();
}

void NumberFormat::regroup(QString &text, int &cursor) const
{
    // Counting non-separator characters lets the cursor be placed back after regrouping moves
    // them.
    int kept = 0; // characters other than separators before the cursor
    for (int i = 0; i < cursor && i < text.size(); ++i)
        kept += text[i] != groupSeparator;

    // The sign stays outside the grouped digits.
    const qsizetype signLength = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    qsizetype pointAt = text.indexOf(decimalPoint);
    if (pointAt < 0)
        pointAt = text.size();
    QString integer = text.mid(signLength, pointAt - signLength);
    integer.remove(groupSeparator);
    QString rest = text.mid(pointAt);
    rest.remove(groupSeparator);
    text = text.left(signLength) + grouped(integer, groupSeparator) + rest;

    cursor = 0;
    // Walks forward past the same number of non-separator characters: "12345" with the cursor at 5
    // becomes "12,345" with the cursor at 6.
    for (int seen = 0; seen < kept && cursor < text.size(); ++cursor)
        seen += text[cursor] != groupSeparator;
}
