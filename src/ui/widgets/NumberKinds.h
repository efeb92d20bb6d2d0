#pragma once

#include <QFlags>
#include <QObject>

// The choices of a numeric edit field, registered so that forms can set them
// by name as properties.
namespace NumberKinds {
Q_NAMESPACE

// How decimals beyond the shown number of decimals are removed: cut, rounded
// half up, or rounded up whenever a removed digit is not 0 (all on the magnitude).
enum class RoundMode
{
    rmDown,
    rmRound,
    rmUp
};
Q_ENUM_NS(RoundMode)

enum class NumberType
{
    ntDecimal,
    ntHex
};
Q_ENUM_NS(NumberType)

enum class LimitOption
{
    loMax = 0x1,
    loMin = 0x2
};
Q_DECLARE_FLAGS(LimitOptions, LimitOption)
Q_FLAG_NS(LimitOptions)

enum class ArrowDirection
{
    adNone,
    adUp,
    adDown
};
Q_ENUM_NS(ArrowDirection)

} // namespace NumberKinds

Q_DECLARE_OPERATORS_FOR_FLAGS(NumberKinds::LimitOptions)

using NumberKinds::ArrowDirection;
using NumberKinds::LimitOption;
using NumberKinds::LimitOptions;
using NumberKinds::NumberType;
using NumberKinds::RoundMode;
