#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The longest values a history row holds: a label is recorded, and a row is
// changed, only when every one of these fits.
struct HistoryLengths
{
    struct TooLong
    {
        QString label; // "氏名", "郵便番号", "住所1", ...
        int limit = 0; // characters
        QString value;
    };

    QString name;
    QString zipcode;
    QString address1;
    QString address2;
    QString address3;
    QString tel;
    std::array<QString, 5> itemNames;

    // The values of a composed waybill (addressed by SingleDataLine) that its row holds.
    static HistoryLengths ofWaybill(const QStringList &lines);

    // Every value that is too long, in the order above.
    QList<TooLong> tooLong() const;
    // "[保存できませんでした]…が長すぎます。" with the value, for the first value
    // that is too long in the order above; nothing when all fit.
    std::optional<QString> firstProblem() const;
};
