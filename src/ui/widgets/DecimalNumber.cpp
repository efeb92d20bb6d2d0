#include "widgets/DecimalNumber.h"

#include <cmath>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Keeps at least one digit: "007" gives "7", and both "000" and "" give "0".
QString withoutLeadingZeros(QString digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    digits.remove(0, first);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Adds one in the last place of a digit string; "999" gives "1000".
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QLatin1Char('1') + digits;
}

} // namespace

DecimalNumber DecimalNumber::fromDouble(double value)
{
    DecimalNumber number;
    if (!std::isfinite(value) || value == 0)
        return number;
    // "d.dddddddddddddde±x": the 15 significant digits and the power of ten.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const int integerCount = scientific.mid(e + 1).toInt() + 1;
    if (integerCount <= 0) {
        number.mFraction = QString(-integerCount, u'0') + digits;
    } else if (integerCount >= digits.size()) {
        number.mInteger = digits + QString(integerCount - digits.size(), u'0');
    } else {
        number.mInteger = digits.left(integerCount);
        number.mFraction = digits.mid(integerCount);
    }
    number.mNegative = value < 0;
    return number;
}

std::optional<DecimalNumber> DecimalNumber::read(QStringView text, QChar point)
{
    DecimalNumber number;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        number.mNegative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype pointAt = text.indexOf(point);
    const QStringView integer = pointAt < 0 ? text : text.left(pointAt);
    const QStringView fraction = pointAt < 0 ? QStringView() : text.mid(pointAt + 1);
    // Only an empty text without a point is refused. A lone point leaves both parts empty, and the
    // integer becomes "0".
    if (text.isEmpty() && pointAt < 0)
        return std::nullopt;
    for (QStringView part : {integer, fraction}) {
        for (QChar c : part) {
            if (!isAsciiDigit(c))
                return std::nullopt;
        }
    }
    number.mInteger = withoutLeadingZeros(integer.toString());
    number.mFraction = fraction.toString();
    return number;
}

DecimalNumber DecimalNumber::rounded(int decimals, RoundMode mode) const
{
    // A number that already has few enough decimals comes back unchanged.
    if (decimals < 0 || mFraction.size() <= decimals)
        return *this;
    const QStringView removed = QStringView(mFraction).mid(decimals);
    bool up = false;
    switch (mode) {
    case RoundMode::rmDown:
        break;
    case RoundMode::rmRound:
        up = removed.front() >= u'5';
        break;
    case RoundMode::rmUp:
        for (QChar c : removed)
            up = up || c != u'0';
        break;
    }
    // Example: 2.675 to 2 decimals with rmRound removes "5", so "267" becomes "268", which splits
    // into "2" and "68". 9.996 gives "999" and then "1000", which splits into "10" and "00".
    QString digits = mInteger + mFraction.left(decimals);
    if (up)
        digits = incremented(digits);
    DecimalNumber result;
    result.mInteger = withoutLeadingZeros(digits.left(digits.size() - decimals));
    result.mFraction = digits.right(decimals);
    // A result that rounds to zero loses its sign, so -0.004 rounded down to 2 decimals reads
    // "0.00".
    result.mNegative = mNegative && !result.isZero();
    return result;
}

bool DecimalNumber::isZero() const
{
    for (QChar c : mInteger + mFraction) {
        if (c != u'0')
            return false;
    }
    return true;
}

double DecimalNumber::toDouble() const
{
    return QStringView(toText(u'.')).toDouble();
}

qint64 DecimalNumber::toInt64() const
{
    bool ok = false;
    // mInteger holds digits only, so the conversion fails only when the value is out of range, and
    // the result then saturates toward the sign.
    const qint64 magnitude = mInteger.toLongLong(&ok);
    if (!ok)
        return mNegative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return mNegative ? -magnitude : magnitude;
}

QString DecimalNumber::toText(QChar point) const
{
    QString text = mNegative ? QStringLiteral("-") + mInteger : mInteger;
    if (!mFraction.isEmpty())
        text += point + mFraction;
    return text;
}
