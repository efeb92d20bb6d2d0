/*
 * Implements the Fixed4 work that needs text or more than 64 bits. Products and quotients are
 * formed and rounded in a 128-bit integer, then narrowed back by narrow, which throws
 * ConversionError when the result does not fit. parseRaw reads text digit by digit, so a parsed
 * value never passes through floating point; only toText goes through double.
 */
#include "text/Fixed4.h"

#include "text/ConversionError.h"

#include <limits>
#include <optional>

namespace {

using Wide = __int128;

Wide absWide(Wide v)
{
    return v < 0 ? -v : v;
}

// n / d to the nearest integer, ties to even.
Wide divideNearestEven(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide q = n / d;
    const Wide twiceRemainder = absWide(n % d) * 2;
    // C++ division cuts toward zero, and twice the remainder decides whether to step away from
    // zero. 7/2 gives q 3; twice the remainder equals d and q is odd, so the result is 4. 5/2
    // gives 2 and stays 2. -7/2 gives -3, then -4.
    if (twiceRemainder > d || (twiceRemainder == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qint64 narrow(Wide v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw ConversionError(QStringLiteral("数値が大きすぎます"));
    return static_cast<qint64>(v);
}

std::optional<qint64> parseRaw(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';

    // 14 significant integer digits keep value × 10000 well inside 64 bits.
    constexpr int MaxWholeDigits = 14;
    Wide whole = 0;
    int significantDigits = 0;
    bool hadWhole = false;
    while (i < n && isAsciiDigit(text.at(i))) {
        hadWhole = true;
        whole = whole * 10 + (text.at(i++).unicode() - u'0');
        // Leading zeros are not counted, so "000123" has three significant digits.
        if (whole != 0 && ++significantDigits > MaxWholeDigits)
            return std::nullopt;
    }

    Wide fraction = 0;
    int fractionDigits = 0;
    bool hadFraction = false;
    int firstDropped = -1; // the fifth decimal, when present
    bool droppedNonZeroAfterFirst = false;
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text.at(i))) {
            const int digit = text.at(i++).unicode() - u'0';
            hadFraction = true;
            if (fractionDigits < 4) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else if (firstDropped < 0) {
                firstDropped = digit;
            } else if (digit != 0) {
                droppedNonZeroAfterFirst = true;
            }
        }
    }
    // Rejects trailing characters, blanks included, and text with no digit at all, such as "", "-"
    // or ".".
    if (i != n || !(hadWhole || hadFraction))
        return std::nullopt;
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;

    Wide raw = whole * Fixed4::Scale + fraction;
    // For "1.23455", raw is 12345 and the first dropped digit is 5 with nothing after it; raw is
    // odd, so the result is 12346. "1.23445" stays 12344.
    const bool roundUp = firstDropped > 5 || (firstDropped == 5 && droppedNonZeroAfterFirst) ||
                         (firstDropped == 5 && raw % 2 != 0);
    if (roundUp)
        ++raw;
    return static_cast<qint64>(negative ? -raw : raw);
}

} // namespace

QString Fixed4::toText(int decimals) const
{
    return QString::number(double(mRaw) / Scale, 'f', decimals);
}

Fixed4 Fixed4::parse(const QString &text)
{
    if (const auto raw = parseRaw(text))
        return fromRaw(*raw);
    throw ConversionError(QStringLiteral("「%1」は数値として読めません")
                              .arg(ConversionError::shown(text)));
}

void Fixed4::throwOverflow()
{
    throw ConversionError(QStringLiteral("数値が大きすぎます"));
}

Fixed4 Fixed4::quotient(Fixed4 a, Fixed4 b)
{
    Q_ASSERT(b.mRaw != 0);
    // Multiplying a by Scale first keeps four decimals in the quotient. For 1 / 3,
    // 10000×10000/30000 is 3333.33, which rounds to raw 3333.
    return fromRaw(narrow(divideNearestEven(Wide(a.mRaw) * Scale, b.mRaw)));
}

qint64 Fixed4::rounded() const
{
    return narrow(divideNearestEven(mRaw, Scale));
}

qint64 Fixed4::truncatedProduct(Fixed4 other) const
{
    // The product of two raw values carries eight decimals, so dividing by Scale squared cuts it
    // toward zero to the whole part.
    return narrow(Wide(mRaw) * other.mRaw / (Wide(Scale) * Scale));
}

Fixed4 Fixed4::operator*(qint64 factor) const
{
    return fromRaw(narrow(Wide(mRaw) * factor));
}

qint64 mulDiv(qint64 a, qint64 b, qint64 c)
{
    Q_ASSERT(c != 0);
    const Wide product = Wide(a) * b;
    // Adding |c| before dividing by 2|c| rounds the magnitude half away from zero. For 5×1/2,
    // (10+2)/4 gives 3.
    const Wide q = (absWide(product) * 2 + absWide(c)) / (absWide(c) * 2);
    return narrow((product < 0) != (c < 0) ? -q : q);
}

QString Fixed4::toShortText() const
{
    // The digits come from the magnitude and the sign is added last. Raw 125000 gives "12", and
    // its fraction "5000" is trimmed to "5", giving "12.5".
    const qint64 magnitude = mRaw < 0 ? -mRaw : mRaw;
    QString text = QString::number(magnitude / Scale);
    if (const qint64 fraction = magnitude % Scale) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return mRaw < 0 ? u'-' + text : text;
}
