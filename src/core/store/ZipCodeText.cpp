#include "store/ZipCodeText.h"

namespace ZipCodeText {

namespace {

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u' ':
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0x2015: // horizontal bar
    case 0x2212: // minus sign
    case 0x3000: // ideographic space
    case 0x30FC: // the long-vowel mark, often typed for a hyphen
    case 0xFF0D: // full-width hyphen-minus
    case 0xFF70: // half-width long-vowel mark
        return true;
    default:
        return false;
    }
}

// Written before a code ("〒100-0005"), never part of it.
bool isPostalMark(QChar c)
{
    return c == QChar(0x3012) || c == QChar(0x3020) || c == QChar(0x3036);
}

bool isIgnored(QChar c)
{
    return isSeparator(c) || isPostalMark(c);
}

QChar asciiDigit(QChar c)
{
    if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
        return QChar(u'0' + (c.unicode() - 0xFF10));
    return c;
}

} // namespace

QString normalized(const QString &typed)
{
    QString code;
    code.reserve(typed.size());
    for (const QChar c : typed) {
        if (!isIgnored(c))
            code += asciiDigit(c);
    }
    return code;
}

bool isComplete(const QString &code)
{
    if (code.size() != Length)
        return false;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool looksLikeCode(const QString &typed)
{
    bool digit = false;
    for (const QChar c : typed) {
        const QChar d = asciiDigit(c);
        if (d >= u'0' && d <= u'9')
            digit = true;
        else if (!isIgnored(c))
            return false;
    }
    return digit;
}

QString notSevenDigitsMessage(const QString &typed)
{
    return QStringLiteral("郵便番号は7桁の数字で入力してください。\r\n") + typed;
}

} // namespace ZipCodeText
