/*
 * Decides, from a NumberFormat and the most integer digits allowed, what a keystroke or a paste
 * may do to a field given as its text and selection. keyAction classifies a typed character.
 * NumberEdit applies Sign through withSign, which rebuilds the whole Field, and lets Insert reach
 * the base edit. pasted reduces clipboard text to the characters the field may take at the
 * selection.
 */
#include "widgets/NumberInputFilter.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexLetter(QChar c)
{
    return (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool isSign(QChar c)
{
    return c == u'-' || c == u'+';
}

// The text that stays when the selection is replaced.
QString remainder(const NumberInputFilter::Field &field)
{
    return QString(field.text).remove(field.selectionStart, field.selectionLength);
}

} // namespace

NumberInputFilter::NumberInputFilter(const NumberFormat &format, int maxIntLength)
    : mFormat(format)
    , mMaxIntLength(maxIntLength)
{}

NumberInputFilter::KeyAction NumberInputFilter::keyAction(QChar key, const Field &field) const
{
    const bool decimal = mFormat.type == NumberType::ntDecimal;
    if (decimal) {
        // In decimal, both signs toggle. Anything that is not a sign, the decimal point or a digit
        // is dropped, the group separator included.
        if (isSign(key))
            return KeyAction::Sign;
        if (key == mFormat.decimalPoint)
            return remainder(field).contains(key) ? KeyAction::Drop : KeyAction::Insert;
        if (isDigit(key))
            return integerPartFull(field) ? KeyAction::Drop : KeyAction::Insert;
        return KeyAction::Drop;
    }
    if (key == u'-')
        return mFormat.validMinus ? KeyAction::Sign : KeyAction::Drop;
    if (key == u'+')
        return field.text.startsWith(u'-') ? KeyAction::Sign : KeyAction::Drop;
    return isDigit(key) || isHexLetter(key) ? KeyAction::Insert : KeyAction::Drop;
}

bool NumberInputFilter::integerPartFull(const Field &field) const
{
    // 0 or less means no limit.
    if (mMaxIntLength <= 0)
        return false;
    const QString &text = field.text;
    const qsizetype pointAt = text.indexOf(mFormat.decimalPoint);
    const qsizetype integerEnd = pointAt < 0 ? text.size() : pointAt;
    // A cursor or selection starting after the point edits decimals, which have no limit.
    if (pointAt >= 0 && field.selectionStart > pointAt)
        return false;
    const auto counts = [this](QChar c) { return !isSign(c) && c != mFormat.groupSeparator; };
    int length = 0;
    bool replacesDigit = false;
    for (qsizetype i = 0; i < integerEnd; ++i) {
        if (!counts(text[i]))
            continue;
        ++length;
        replacesDigit = replacesDigit || (i >= field.selectionStart &&
                                          i < field.selectionStart + field.selectionLength);
    }
    // Full only when typing would add a digit: with a limit of 3, "123" takes no digit at the end,
    // but takes one when "2" is selected.
    return length >= mMaxIntLength && !replacesDigit;
}

NumberInputFilter::Field NumberInputFilter::withSign(QChar sign, const Field &field) const
{
    Field result = field;
    // A selection from the start would be replaced by the key, so it is deleted and the sign goes
    // in front of what remains.
    if (result.selectionStart == 0 && result.selectionLength > 0) {
        result.text.remove(0, result.selectionLength);
        result.selectionLength = 0;
    }
    int shift = 0;
    const QChar current = result.text.isEmpty() ? QChar() : result.text.front();
    // Typing the sign already present removes it: "-12" with the cursor at 3 becomes "12" with the
    // cursor at 2.
    if (current == sign) {
        result.text.remove(0, 1);
        shift = -1;
    } else if (isSign(current)) {
        // A hexadecimal field has no "+": there the "+" key only removes the "-".
        if (mFormat.type == NumberType::ntHex) {
            result.text.remove(0, 1);
            shift = -1;
        } else {
            // In decimal the other sign replaces it in place, so the cursor does not move.
            result.text[0] = sign;
        }
    } else {
        result.text.prepend(sign);
        shift = 1;
    }
    // qMax keeps a cursor at 0 from going negative when a sign is removed.
    result.selectionStart = qMax(0, result.selectionStart + shift);
    return result;
}

std::optional<QString> NumberInputFilter::pasted(const QString &clipboard, const Field &field) const
{
    const QString rest = remainder(field);
    const int at = field.selectionStart;
    // Pasting in front of a sign would put digits before it, so that is refused.
    for (qsizetype i = at; i < rest.size(); ++i) {
        if (isSign(rest[i]))
            return std::nullopt;
    }
    bool hasPoint = rest.contains(mFormat.decimalPoint);
    QString kept;
    for (QChar c : clipboard) {
        if (isDigit(c)) {
            kept += c;
        } else if (mFormat.type == NumberType::ntHex) {
            if (isHexLetter(c))
                kept += c;
        } else if (c == mFormat.decimalPoint && !hasPoint) {
            kept += c;
            hasPoint = true;
        } else if (isSign(c) && kept.isEmpty() && at == 0) {
            kept += c;
        }
    }
    // Other characters vanish: "1,234.5" pasted into an empty decimal field with "." as its point
    // gives "1234.5".
    return kept;
}
