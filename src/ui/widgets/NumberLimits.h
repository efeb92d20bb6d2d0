#pragma once

#include "widgets/NumberKinds.h"

// The optional bounds of a numeric edit field and the arrow-key step within them.
struct NumberLimits
{
    bool limit = false;
    LimitOptions options = LimitOption::loMax | LimitOption::loMin;
    double minimum = 0;
    double maximum = 0;

    bool appliesMin() const { return limit && options.testFlag(LimitOption::loMin); }
    bool appliesMax() const { return limit && options.testFlag(LimitOption::loMax); }

    // Setting one bound past the other moves the other with it.
    void setMinimum(double value);
    void setMaximum(double value);

    double clamped(double value) const;
    // `value` moved by `delta`; past an applying bound it stops there, or with
    // `wrap` (and both bounds applying) continues from the other bound.
    double stepped(double value, double delta, bool wrap) const;
};
