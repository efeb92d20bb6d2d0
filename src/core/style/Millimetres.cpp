/*
 * Parses decimal text into an exact count of ten-thousandths of a millimetre and writes it back in
 * its shortest form. parse splits off the sign, checks the whole and fraction digits, and builds
 * one integer from the whole digits followed by exactly four fraction digits. It then rounds on
 * the digits that were dropped. fromText wraps parse and throws ConversionError, and toText splits
 * the value by Scale.
 */
#include "style/Millimetres.h"

#include "text/ConversionError.h"

namespace {

// More integer digits than this cannot be held in ten-thousandths.
constexpr qsizetype MaxIntegerDigits = 14;
constexpr qsizetype Decimals = 4;

bool allDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int digit(QChar c) {
    return c.unicode() - u'0';
}

// Whether the digits cut off after the fourth decimal round the magnitude up.
bool roundsUp(QStringView dropped, std::int64_t kept) {
    // Dropped digits "4999" keep the value, "6" or "5001" round it up, and a lone "5" or "50" is a
    // tie.
    if (dropped.isEmpty() || dropped.front() < u'5')
        return false;
    if (dropped.front() > u'5')
        return true;
    for (const QChar c : dropped.mid(1)) {
        if (c != u'0')
            return true;
    }
    // On a tie kept ends in the fourth decimal, so "0.00005" stays 0 while "0.00015" becomes
    // 0.0002.
    return kept % 2 != 0;
}

} // namespace

std::optional<Millimetres> Millimetres::parse(const QString &text) {
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'-' || rest.front() == u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    const qsizetype point = rest.indexOf(u'.');
    const QStringView whole = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    // Rejects "", ".", "-", "1.2.3" (the second point falls in the fraction) and "1e3"; "5." and
    // ".5" pass.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction) ||
        whole.size() > MaxIntegerDigits)
        return std::nullopt;

    std::int64_t value = 0;
    for (const QChar c : whole)
        value = value * 10 + digit(c);
    // A fraction shorter than four digits is padded with zeros: "-3.25" builds 3, then 32, 325,
    // 3250, 32500, and returns -32500.
    for (qsizetype i = 0; i < Decimals; ++i)
        value = value * 10 + (i < fraction.size() ? digit(fraction[i]) : 0);
    // Only the digits past the fourth are passed, so "0.12345" checks "5" against 1234, which is
    // even and stays.
    if (roundsUp(fraction.mid(qMin(fraction.size(), Decimals)), value))
        ++value;
    return fromTenThousandths(negative ? -value : value);
}

Millimetres Millimetres::fromText(const QString &text) {
    if (const auto mm = parse(text))
        return *mm;
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

QString Millimetres::toText() const {
    const std::int64_t magnitude = mValue < 0 ? -mValue : mValue;
    QString text = QString::number(magnitude / Scale);
    // A whole value gets no point at all; 32500 gives "3" and fraction 2500.
    if (const std::int64_t fraction = magnitude % Scale) {
        // The fraction is padded back to four digits before trailing zeros go: 5 becomes "0005"
        // and "0.0005", while 2500 becomes "25" and "3.25".
        QString digits = QString::number(fraction).rightJustified(Decimals, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    // The sign goes in front of the magnitude's text, so -5000 reads "-0.5" even though its whole
    // part is 0.
    return mValue < 0 ? u'-' + text : text;
}
