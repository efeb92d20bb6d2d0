#pragma once

#include <QPageSize>

#include <optional>

// The paper-size numbers a style's header carries, in the numbering printer
// drivers use for paper sizes: 9 is A4, 13 is B5 (JIS) and so on. 0, and any
// number not listed, names no paper.
namespace PaperNumbers {
std::optional<QPageSize::PageSizeId> pageSize(int paperNumber);
}
