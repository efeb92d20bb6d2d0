#pragma once

#include <QString>

#include <array>
#include <optional>

// The longest values a history row holds: a label is recorded, and a row is
// changed, only when every one of these fits.
struct HistoryLengths
{
    QString name;
    QString zipcode;
    QString address1;
    QString address2;
    QString address3;
    QString tel;
    std::array<QString, 5> itemNames;

    // "[保存できませんでした]…が長すぎます。" with the value, for the first value
    // that is too long in the order above; nothing when all fit.
    std::optional<QString> firstProblem() const;
};
