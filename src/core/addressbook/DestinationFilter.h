#pragma once

#include <QString>

// What narrows the destination list: the search text, the sender filter and
// the "checked only" switch.
struct DestinationFilter
{
    static constexpr int NoSender = -1;

    QString searchText;
    int senderId = NoSender; // destinations with a memberitem row naming this sender
    bool checkedOnly = false;
};
