#pragma once

#include <QString>

// A destination's two name lines (お名前1, お名前2).
struct NameLines
{
    QString namae1;
    QString namae2;

    // The lines for a name printed on one line (a label joins both lines, and
    // the history keeps what it printed), going over a destination whose second
    // line is storedNamae2: that line stays, and comes off the end of the
    // printed name where it was joined on.
    static NameLines overStored(const QString &printed, const QString &storedNamae2);

    bool operator==(const NameLines &) const = default;
};
