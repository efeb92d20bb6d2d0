#include "history/HistoryLengths.h"

std::optional<QString> HistoryLengths::firstProblem() const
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
    for (const auto &limit : limits) {
        if (limit.value.size() > limit.limit)
            return QStringLiteral("[保存できませんでした]%1が長すぎます。\r\n%2")
                .arg(QString::fromUtf16(limit.label), limit.value);
    }
    return std::nullopt;
}
