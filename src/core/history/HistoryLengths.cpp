/*
 * Checks a composed waybill's history values against their column limits before any row is
 * written: ofWaybill picks the values out of the waybill lines, tooLong compares each with its
 * limit, and firstProblem turns the first overflow into the user's message.
 */
#include "history/HistoryLengths.h"

#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

HistoryLengths HistoryLengths::ofWaybill(const QStringList &lines)
{
    // A line past the end of the list reads as empty, so a short waybill fits every limit.
    const auto line = [&lines](int n) { return lines.value(n); };
    return {line(L::Name),
            line(L::Zip),
            line(L::Address1),
            line(L::Address2),
            line(L::Address3),
            line(L::Tel),
            {line(L::ItemName1), line(L::ItemName1 + 1), line(L::ItemName1 + 2),
             line(L::ItemName1 + 3), line(L::ItemName5)}};
}

QList<HistoryLengths::TooLong> HistoryLengths::tooLong() const
{
    const struct
    {
        const QString &value;
        int limit;
        const char16_t *label;
    } limits[] = {
        {name, 20, u"氏名"},
        {zipcode, 7, u"郵便番号"},
        {address1, 80, u"住所1"},
        {address2, 80, u"住所2"},
        {address3, 80, u"住所3"},
        {tel, 15, u"電話番号"},
        {itemNames[0], 80, u"商品分類1"},
        {itemNames[1], 80, u"商品分類2"},
        {itemNames[2], 80, u"商品分類3"},
        {itemNames[3], 80, u"商品分類4"},
        {itemNames[4], 80, u"商品分類5"},
    };
    QList<TooLong> found;
    for (const auto &limit : limits) {
        // Sizes count UTF-16 code units: a 21-character name is over its limit of 20, and a
        // character outside the BMP counts as two.
        if (limit.value.size() > limit.limit)
            found.append({QString::fromUtf16(limit.label), limit.limit, limit.value});
    }
    return found;
}

std::optional<QString> HistoryLengths::firstProblem() const
{
    const QList<TooLong> found = tooLong();
    if (found.isEmpty())
        return std::nullopt;
    return QStringLiteral("[保存できませんでした]%1が長すぎます。\r\n%2")
        .arg(found.first().label, found.first().value);
}
