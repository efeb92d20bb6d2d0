#pragma once

#include <QStringList>

// What the history grid shows in its columns 1 to 9 (index 0 to 8 here), by
// edition: the headings and the texts of one row of table sender.
class HistoryColumns
{
public:
    static constexpr int Count = 9;

    static QStringList headings(int edition);
    // fields: one row read by HistoryQuery, in its column order.
    static QStringList cells(const QStringList &fields, int edition);
    // Whether grid column 1 to 9 is right-aligned; amounts and slip numbers are
    // in the editions that print them as numbers.
    static bool rightAligned(int column, int edition);
};
