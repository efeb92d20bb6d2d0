#include "orders/ShipmentConfirmation.h"

#include "orders/ShopOrderReader.h"
#include "text/TextFile.h"

namespace {

// Carrier codes of the marketplace's list; any other carrier is "Other" with its name.
bool isAmazonCode(const QString &carrier)
{
    static const QStringList codes{QStringLiteral("YamatoTransport"),
                                   QStringLiteral("SagawaExpress"),
                                   QStringLiteral("NipponExpress"), QStringLiteral("Japan Post")};
    return codes.contains(carrier);
}

// Seller Central's shipping confirmation: tab separated, a line per item line.
QStringList amazonLines(const QList<OrderBook::Entry> &orders,
                        const QHash<QString, QList<ShopOrderItem>> &items, const QDate &shipDate,
                        const QString &carrier)
{
    QStringList lines{QStringLiteral("order-id\torder-item-id\tquantity\tship-date\tcarrier-code\t"
                                     "carrier-name\ttracking-number\tship-method")};
    const QString code = isAmazonCode(carrier) ? carrier : QStringLiteral("Other");
    const QString name = isAmazonCode(carrier) ? QString() : carrier;
    for (const OrderBook::Entry &order : orders) {
        for (const ShopOrderItem &item : items.value(order.key))
            lines.append(QStringList{order.number, item.key, QString::number(item.quantity),
                                     shipDate.toString(Qt::ISODate), code, name, order.slip,
                                     QString()}
                             .join(u'\t'));
    }
    return lines;
}

// EC-CUBE 4's "出荷CSV登録": a line per shipment.
QStringList eccubeLines(const QList<OrderBook::Entry> &orders,
                        const QHash<QString, QList<ShopOrderItem>> &items, const QDate &shipDate)
{
    QStringList lines{QStringLiteral("出荷ID,お問い合わせ番号,出荷日")};
    for (const OrderBook::Entry &order : orders) {
        const QList<ShopOrderItem> lineItems = items.value(order.key);
        const QString shipment =
            lineItems.isEmpty() || lineItems.first().key.isEmpty() ? order.number
                                                                   : lineItems.first().key;
        lines.append(QStringList{shipment, order.slip, shipDate.toString(Qt::ISODate)}.join(u','));
    }
    return lines;
}

// Named as the marketplace's public order interface names a shipment's fields;
// status 3 is "shipped".
QStringList yahooLines(const QList<OrderBook::Entry> &orders, const QDate &shipDate,
                       const QString &carrier)
{
    QStringList lines{
        QStringLiteral("OrderId,ShipStatus,ShipCompanyCode,ShipInvoiceNumber1,ShipDate")};
    for (const OrderBook::Entry &order : orders)
        lines.append(QStringList{order.number, QStringLiteral("3"), carrier, order.slip,
                                 shipDate.toString(QStringLiteral("yyyyMMdd"))}
                         .join(u','));
    return lines;
}

} // namespace

QString ShipmentConfirmation::unsupported(const QString &shop)
{
    if (shop == u"amazon" || shop == u"eccube" || shop == u"yahoo")
        return {};
    if (shop == u"rakuten" || shop == u"shopify")
        return QStringLiteral("%1の出荷報告ファイルは形式が公開されていないため作成できません。"
                              "伝票番号は受注一覧からコピーして、%1の管理画面で登録してください。")
            .arg(ShopOrderReader::shopLabel(shop));
    return QStringLiteral("「%1」というショップはありません。").arg(shop);
}

bool ShipmentConfirmation::namesCarrier(const QString &shop)
{
    return shop == u"amazon" || shop == u"yahoo";
}

QByteArray ShipmentConfirmation::content(const QString &shop,
                                         const QList<OrderBook::Entry> &orders,
                                         const QHash<QString, QList<ShopOrderItem>> &items,
                                         const QDate &shipDate, const QString &carrier)
{
    QStringList lines;
    if (shop == u"amazon")
        lines = amazonLines(orders, items, shipDate, carrier);
    else if (shop == u"eccube")
        lines = eccubeLines(orders, items, shipDate);
    else if (shop == u"yahoo")
        lines = yahooLines(orders, shipDate, carrier);
    return TextFile::encodeLines(lines);
}

ShipmentConfirmation::Result ShipmentConfirmation::make(OrderBook &book, const QString &shop,
                                                        const QString &carrier,
                                                        const QString &path,
                                                        const QDate &shipDate, bool again)
{
    Result result;
    if (const QString reason = unsupported(shop); !reason.isEmpty()) {
        result.refusal = reason;
        return result;
    }
    if (namesCarrier(shop) && carrier.isEmpty()) {
        result.refusal = QStringLiteral("%1の出荷報告に書く配送会社が設定されていません。")
                             .arg(ShopOrderReader::shopLabel(shop));
        return result;
    }
    QList<OrderBook::Entry> orders = book.entries(shop, OrderState::Numbered);
    if (again)
        orders += book.entries(shop, OrderState::Reported);
    if (orders.isEmpty())
        return result;
    std::sort(orders.begin(), orders.end(), [](const OrderBook::Entry &a, const OrderBook::Entry &b) {
        return a.key.toLongLong() < b.key.toLongLong();
    });
    QStringList keys;
    for (const OrderBook::Entry &order : orders)
        keys.append(order.key);
    QString error;
    if (!TextFile::writeWhole(path, content(shop, orders, book.items(keys), shipDate, carrier),
                              &error)) {
        result.refusal = QStringLiteral("出荷報告ファイルを書けませんでした。\r\n%1\r\n%2")
                             .arg(path, error);
        return result;
    }
    book.markReported(keys, shipDate);
    result.orders = int(orders.size());
    return result;
}
