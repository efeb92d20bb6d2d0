/*
 * Maps each order state to its Japanese label and to its command-line word, and maps a word back
 * to its state.
 */
#include "orders/OrderState.h"

#include <array>

namespace {

// Lists the four states in order for fromWord to walk; a state added to the enum must be added
// here too, or its word will not parse.
constexpr std::array States{OrderState::New, OrderState::Printed, OrderState::Numbered,
                            OrderState::Reported};

} // namespace

QString OrderStates::label(OrderState state)
{
    switch (state) {
    case OrderState::New:
        return QStringLiteral("未印刷");
    case OrderState::Printed:
        return QStringLiteral("印刷済");
    case OrderState::Numbered:
        return QStringLiteral("伝票番号登録済");
    case OrderState::Reported:
        return QStringLiteral("出荷報告済");
    }
    return {};
}

QString OrderStates::word(OrderState state)
{
    switch (state) {
    case OrderState::New:
        return QStringLiteral("new");
    case OrderState::Printed:
        return QStringLiteral("printed");
    case OrderState::Numbered:
        return QStringLiteral("numbered");
    case OrderState::Reported:
        return QStringLiteral("reported");
    }
    return {};
}

// The comparison is exact and case-sensitive, so "Printed" or " new" gives nullopt.
std::optional<OrderState> OrderStates::fromWord(const QString &word)
{
    for (const OrderState state : States) {
        if (OrderStates::word(state) == word)
            return state;
    }
    return std::nullopt;
}
