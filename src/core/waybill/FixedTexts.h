#pragma once

#include <QString>

#include <array>

// Item names 1 to 5 and the amount: what the fixed-item fields hold, and what
// the composition keeps to put back when the fixed items are switched off.
struct FixedTexts
{
    std::array<QString, 5> itemNames;
    QString amount;
};
