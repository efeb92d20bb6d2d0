/*
 * Looks up a style's paper-size number in a fixed table of eight sizes; any other number gives
 * nullopt.
 */
#include "render/PaperNumbers.h"

#include <utility>

namespace PaperNumbers {

std::optional<QPageSize::PageSizeId> pageSize(int paperNumber)
{
    // For example, 43 gives Postcard, while 0 and 10 give nullopt.
    static constexpr std::pair<int, QPageSize::PageSizeId> Known[] = {
        {1, QPageSize::Letter}, {5, QPageSize::Legal},     {8, QPageSize::A3},
        {9, QPageSize::A4},     {11, QPageSize::A5},       {12, QPageSize::JisB4},
        {13, QPageSize::JisB5}, {43, QPageSize::Postcard},
    };
    for (const auto &[number, id] : Known) {
        if (number == paperNumber)
            return id;
    }
    return std::nullopt;
}

} // namespace PaperNumbers
