/*
 * Recognizes a shop's order export by its header and groups its rows into orders. shopColumns is
 * one fixed table of each shop's column names. shopOf picks the first shop whose signature,
 * order-number and item-name columns are all in the header. read resolves every column index once,
 * then walks the rows: it starts an order at the first row of each new order number and appends an
 * item for each row that names one. Totals and cash-on-delivery amounts are settled in a second
 * pass once every row is read, because they can depend on all of an order's lines.
 */
#include "orders/ShopOrderReader.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A shop's order file by its column names; the first name of a list that the
// header holds is taken.
struct ShopColumns
{
    QString shop;
    QString label;
    QString signature; // a column only this shop's file has
    QStringList number;
    QStringList date;
    QStringList sku;
    QStringList name;
    QStringList quantity;
    QStringList price;
    QStringList key;
    QStringList total;
    QStringList payment;     // the payment method
    QStringList cashMarks;   // what the payment method says for cash on delivery
    QStringList codAmount;   // a column of the amount to collect, where the file has one
    bool linePrices = false; // the price is the line's, not the unit's
};

const QList<ShopColumns> &shopColumns()
{
    // The order of the entries matters: shopOf returns the first entry that matches, and shops()
    // lists them in this order.
    static const QList<ShopColumns> list{
        // Seller Central's order report; a line's item-price is the line's total.
        {QStringLiteral("amazon"),
         QStringLiteral("Amazon"),
         QStringLiteral("order-id"),
         {QStringLiteral("order-id")},
         {QStringLiteral("purchase-date")},
         {QStringLiteral("sku")},
         {QStringLiteral("product-name")},
         {QStringLiteral("quantity-purchased"), QStringLiteral("quantity-to-ship")},
         {QStringLiteral("item-price")},
         {QStringLiteral("order-item-id")},
         {},
         {QStringLiteral("payment-method")},
         {QStringLiteral("COD")},
         {QStringLiteral("cod-collectible-amount")},
         true},
        {QStringLiteral("shopify"),
         QStringLiteral("Shopify"),
         QStringLiteral("Lineitem name"),
         {QStringLiteral("Name")},
         {QStringLiteral("Created at")},
         {QStringLiteral("Lineitem sku")},
         {QStringLiteral("Lineitem name")},
         {QStringLiteral("Lineitem quantity")},
         {QStringLiteral("Lineitem price")},
         {},
         {QStringLiteral("Total")},
         {QStringLiteral("Payment Method")},
         {QStringLiteral("代金引換"), QStringLiteral("Cash on Delivery"), QStringLiteral("COD")},
         {}},
        // A shipment of the shipping CSV is one label, so it is one order here.
        {QStringLiteral("eccube"),
         QStringLiteral("EC-CUBE"),
         QStringLiteral("配送先_郵便番号"),
         {QStringLiteral("出荷ID"), QStringLiteral("注文番号")},
         {QStringLiteral("受注日")},
         {QStringLiteral("商品コード")},
         {QStringLiteral("商品名")},
         {QStringLiteral("個数")},
         {QStringLiteral("価格")},
         {QStringLiteral("出荷ID")},
         {QStringLiteral("支払合計")},
         {QStringLiteral("支払方法(名称)")},
         {QStringLiteral("代金引換")},
         {}},
        {QStringLiteral("rakuten"),
         QStringLiteral("楽天市場"),
         QStringLiteral("送付先郵便番号1"),
         {QStringLiteral("注文番号")},
         {QStringLiteral("注文日時"), QStringLiteral("注文日")},
         {QStringLiteral("商品番号"), QStringLiteral("商品管理番号")},
         {QStringLiteral("商品名")},
         {QStringLiteral("個数")},
         {QStringLiteral("単価")},
         {},
         {QStringLiteral("請求金額"), QStringLiteral("合計金額")},
         {QStringLiteral("決済方法")},
         {QStringLiteral("代金引換")},
         {}},
        {QStringLiteral("yahoo"),
         QStringLiteral("Yahoo!ショッピング"),
         QStringLiteral("OrderId"),
         {QStringLiteral("OrderId")},
         {QStringLiteral("OrderTime")},
         {QStringLiteral("ItemId")},
         {QStringLiteral("Title")},
         {QStringLiteral("Quantity")},
         {QStringLiteral("UnitPrice")},
         {},
         {QStringLiteral("TotalPrice")},
         {QStringLiteral("PayMethodName")},
         {QStringLiteral("代引"), QStringLiteral("代金引換")},
         {}},
    };
    return list;
}

const ShopColumns *columnsOf(const QString &shop)
{
    for (const ShopColumns &columns : shopColumns()) {
        if (columns.shop == shop)
            return &columns;
    }
    return nullptr;
}

// Tries the names in list order, so the first alternative the header holds wins; an empty list
// gives -1, which valueAt reads as empty.
int indexOf(const QStringList &header, const QStringList &names)
{
    for (const QString &name : names) {
        if (const qsizetype index = header.indexOf(name); index >= 0)
            return int(index);
    }
    return -1;
}

QString valueAt(const QStringList &record, int column)
{
    // A missing column and a record shorter than the header both give an empty string.
    return column < 0 ? QString() : record.value(column).trimmed();
}

// "2026-12-01", from "2026/12/1 10:00", "2026-12-01T10:00:00+09:00" or "20261201".
QString dateOf(const QString &text)
{
    // Separators are optional and only the first date-like run is taken, so "2026-1-5" becomes
    // "2026-01-05"; text without four digits followed by a month and a day gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("(\\d{4})[-/]?(\\d{1,2})[-/]?(\\d{1,2})"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(match.captured(1), match.captured(2).rightJustified(2, u'0'),
             match.captured(3).rightJustified(2, u'0'));
}

// Whole yen: "¥1,200", "1200.00" and "1200円" are "1200"; empty stays empty.
QString yenOf(const QString &text)
{
    QString digits;
    // Keeps the digits before the first dot and drops every other character; digitValue turns
    // full-width digits into ASCII, so "１，２００円" gives "1200".
    for (const QChar c : text) {
        if (c == u'.')
            break;
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue()));
    }
    return digits;
}

qint64 yenValue(const QString &text)
{
    return yenOf(text).toLongLong();
}

} // namespace

QStringList ShopOrderReader::shops()
{
    QStringList list;
    for (const ShopColumns &columns : shopColumns())
        list.append(columns.shop);
    return list;
}

QString ShopOrderReader::shopLabel(const QString &shop)
{
    const ShopColumns *columns = columnsOf(shop);
    return columns ? columns->label : shop;
}

QString ShopOrderReader::shopOf(const QStringList &header)
{
    for (const ShopColumns &columns : shopColumns()) {
        // The signature alone is not enough: the order-number and item-name columns must also be
        // present, otherwise the next shop is tried.
        if (header.contains(columns.signature) && indexOf(header, columns.number) >= 0 &&
            indexOf(header, columns.name) >= 0)
            return columns.shop;
    }
    return {};
}

QList<ShopOrder> ShopOrderReader::read(const QString &shop, const QStringList &header,
                                       const QList<QStringList> &records, int firstFileLine)
{
    const ShopColumns *columns = columnsOf(shop);
    if (!columns)
        return {};
    const int number = indexOf(header, columns->number);
    const int date = indexOf(header, columns->date);
    const int sku = indexOf(header, columns->sku);
    const int name = indexOf(header, columns->name);
    const int quantity = indexOf(header, columns->quantity);
    const int price = indexOf(header, columns->price);
    const int key = indexOf(header, columns->key);
    const int total = indexOf(header, columns->total);
    const int payment = indexOf(header, columns->payment);
    const int codAmount = indexOf(header, columns->codAmount);
    // Without an order-number column no row can be grouped, so nothing is read.
    if (number < 0)
        return {};

    QList<ShopOrder> orders;
    QHash<QString, qsizetype> byNumber;
    for (qsizetype r = 0; r < records.size(); ++r) {
        const QStringList &record = records[r];
        const QString orderNumber = valueAt(record, number);
        // Rows with no order number are skipped and do not start an order.
        if (orderNumber.isEmpty())
            continue;
        auto found = byNumber.constFind(orderNumber);
        if (found == byNumber.cend()) {
            ShopOrder order;
            order.number = orderNumber;
            order.date = dateOf(valueAt(record, date));
            order.total = yenOf(valueAt(record, total));
            order.fileLine = firstFileLine + int(r);
            const QString method = valueAt(record, payment);
            // Cash on delivery is detected when any mark appears as a substring of the payment
            // text, for example "Cash on Delivery" inside a longer Shopify method name.
            const bool cash = std::any_of(columns->cashMarks.begin(), columns->cashMarks.end(),
                                          [&](const QString &mark) { return method.contains(mark); });
            if (cash)
                order.collect = QStringLiteral("*"); // the total, once every line is read
            found = byNumber.insert(orderNumber, orders.size());
            orders.append(order);
        }
        // Later rows of the same order only add items and amounts; the date, total and payment
        // come from the first row.
        ShopOrder &order = orders[found.value()];
        const QString itemName = valueAt(record, name);
        if (!itemName.isEmpty()) {
            ShopOrderItem item;
            item.sku = valueAt(record, sku);
            item.name = itemName;
            // A missing, zero or non-numeric quantity counts as 1.
            item.quantity = std::max(1, valueAt(record, quantity).toInt());
            item.price = yenOf(valueAt(record, price));
            item.key = valueAt(record, key);
            order.items.append(item);
        }
        // The amounts to collect add up over the order's rows, and the "*" mark counts as 0, so
        // the first positive amount replaces it: rows of 800 and 400 give 1200.
        if (yenValue(valueAt(record, codAmount)) > 0)
            order.collect = QString::number(yenValue(order.collect) + yenValue(valueAt(record, codAmount)));
    }
    for (ShopOrder &order : orders) {
        // An order with no total gets the sum of its lines. With unit prices, 600 × 2 and 300 × 1
        // give 1500; with Amazon's line prices, 1200 and 300 give 1500 without multiplying by the
        // quantity.
        if (order.total.isEmpty()) {
            qint64 sum = 0;
            for (const ShopOrderItem &item : order.items)
                sum += yenValue(item.price) * (columns->linePrices ? 1 : item.quantity);
            order.total = QString::number(sum);
        }
        // A cash order with no separate amount column collects the whole total, which was computed
        // just above if the file gave none.
        if (order.collect == u"*")
            order.collect = order.total;
    }
    return orders;
}
