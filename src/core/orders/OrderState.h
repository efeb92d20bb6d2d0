#pragma once

#include <QString>

#include <optional>

// Where an order of the book stands: not printed, its label printed, the
// label's slip number read, reported to the shop.
enum class OrderState
{
    New,
    Printed,
    Numbered,
    Reported,
};

namespace OrderStates {

// "未印刷", "印刷済", "伝票番号登録済", "出荷報告済"
QString label(OrderState state);
// "new", "printed", "numbered", "reported", as the command line names them
QString word(OrderState state);
std::optional<OrderState> fromWord(const QString &word);

} // namespace OrderStates
