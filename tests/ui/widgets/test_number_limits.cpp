/*
 * Checks NumberLimits on three behaviours: clamping only against the bounds its options enable,
 * and only when limit is set; stepping by a delta that stops at a bound or wraps to the other one;
 * and moving the opposite bound when one is set past it. Each case table runs in a loop, and each
 * failure message names the input.
 */
#include "widgets/NumberLimits.h"

#include <gtest/gtest.h>

namespace {

// Builds limits that are switched on, with both bounds enabled unless options are given. The
// fields are assigned directly, so neither bound is moved the way setMinimum or setMaximum would
// move it.
NumberLimits limits(double minimum, double maximum,
                    LimitOptions options = LimitOption::loMax | LimitOption::loMin)
{
    NumberLimits result;
    result.limit = true;
    result.options = options;
    result.minimum = minimum;
    result.maximum = maximum;
    return result;
}

// Only enabled bounds clamp: with loMax alone, -5 is kept; with loMin alone, 1001 is kept. With no
// options, or with limit false, nothing is clamped.
TEST(NumberLimits, ClampsOnlyToTheBoundsThatApply)
{
    const struct
    {
        NumberLimits limits;
        double value;
        double expected;
    } cases[] = {
        {limits(1, 1000), 0, 1},
        {limits(1, 1000), 1001, 1000},
        {limits(1, 1000), 500, 500},
        {limits(1, 1000, LimitOption::loMax), -5, -5},
        {limits(1, 1000, LimitOption::loMax), 1001, 1000},
        {limits(1, 1000, LimitOption::loMin), 1001, 1001},
        {limits(1, 1000, {}), 0, 0},
        {NumberLimits{false, LimitOption::loMax | LimitOption::loMin, 1, 1000}, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.limits.clamped(c.value), c.expected) << c.value;
}

// Wrapping lands on the opposite bound itself: 1.5 - 1 is 0.5, below the minimum of 1, and gives
// 1000, not 999.5. With loMin alone, 1000 + 1 is kept as 1001. A default NumberLimits applies no
// bound, so 1 - 5 gives -4.
TEST(NumberLimits, ArrowStepsStopOrWrapAtTheBounds)
{
    const struct
    {
        NumberLimits limits;
        double value;
        double delta;
        bool wrap;
        double expected;
    } cases[] = {
        {limits(1, 1000), 1, -1, true, 1000},
        {limits(1, 1000), 1000, 1, true, 1},
        {limits(1, 1000), 1, -1, false, 1},
        {limits(1, 1000), 1000, 1, false, 1000},
        {limits(1, 1000), 1.5, -1, true, 1000}, // wraps to the bound, not past it
        {limits(1, 1000, LimitOption::loMin), 1, -1, true, 1},
        {limits(1, 1000, LimitOption::loMin), 1000, 1, true, 1001},
        {limits(-300, 300), 0.2, 0.1, false, 0.3},
        {limits(0, 0.3), 0.2, 0.1, true, 0.3}, // 0.2 + 0.1 is not past 0.3
        {NumberLimits{}, 1, -5, true, -4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.limits.stepped(c.value, c.delta, c.wrap), c.expected)
            << c.value << " + " << c.delta;
}

TEST(NumberLimits, SettingABoundPastTheOtherMovesIt)
{
    // Setting the minimum to 1 lifts the default maximum to 1. Raising the maximum to 1000 leaves
    // the minimum alone, and lowering the maximum to -5 pulls the minimum down with it.
    NumberLimits bounds;
    bounds.setMinimum(1);
    EXPECT_EQ(bounds.maximum, 1);
    bounds.setMaximum(1000);
    EXPECT_EQ(bounds.minimum, 1);
    bounds.setMaximum(-5);
    EXPECT_EQ(bounds.minimum, -5);
}

} // namespace
