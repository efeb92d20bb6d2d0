/*
 * Accepts only text the shared format reads as a number, and regroups a decimal's thousands
 * separators in place when commas are on.
 */
#include "widgets/NumberValidator.h"

NumberValidator::NumberValidator(const NumberFormat &format, QObject *parent)
    : QValidator(parent)
    , mFormat(format)
{}

QValidator::State NumberValidator::validate(QString &input, int &pos) const
{
    if (!mFormat.read(input))
        return Invalid;
    if (mFormat.type == NumberType::ntDecimal && mFormat.comma)
        mFormat.regroup(input, pos);
    return Acceptable;
}
