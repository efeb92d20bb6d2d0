/*
 * Keeps minimum no greater than maximum, whichever bound is set. clamped and stepped apply a bound
 * only when limit is on and its option is set.
 */
#include "widgets/NumberLimits.h"

#include "widgets/DecimalNumber.h"

void NumberLimits::setMinimum(double value)
{
    minimum = value;
    if (maximum < minimum)
        maximum = minimum;
}

void NumberLimits::setMaximum(double value)
{
    maximum = value;
    if (minimum > maximum)
        minimum = maximum;
}

double NumberLimits::clamped(double value) const
{
    if (appliesMin() && value < minimum)
        return minimum;
    if (appliesMax() && value > maximum)
        return maximum;
    return value;
}

double NumberLimits::stepped(double value, double delta, bool wrap) const
{
    // Back to 15 significant digits, so that 0.2 + 0.1 lands on a bound of 0.3
    // instead of just past it.
    const double next = DecimalNumber::fromDouble(value + delta).toDouble();
    if (appliesMin() && next < minimum)
        return wrap && appliesMax() ? maximum : minimum;
    if (appliesMax() && next > maximum)
        return wrap && appliesMin() ? minimum : maximum;
    return next;
}
