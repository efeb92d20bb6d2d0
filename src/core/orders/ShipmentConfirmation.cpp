/*
 * Builds the shipment confirmation file for Amazon, EC-CUBE or Yahoo from the order book and marks
 * its orders reported. make refuses an unsupported shop or a missing carrier, reads the shop's
 * numbered orders (and reported ones when again is set) with their item lines, and formats a
 * header plus each order's lines. It then lets OrderBook::markReported run the file write inside
 * its transaction. headerOf and linesOf choose the layout by shop name and use the Yahoo layout
 * for any other name; make checks unsupported before either is reached.
 */
#include "orders/ShipmentConfirmation.h"

#include "orders/ShopOrderReader.h"
#include "text/TextFile.h"

namespace {

// Carrier codes of the marketplace's list; any other carrier is "Other" with its name.
bool isAmazonCode(const QString &carrier)
{
    return ShipmentConfirmation::carrierCodes(QStringLiteral("amazon")).contains(carrier);
}

// Seller Central's shipping confirmation: tab separated, a line per item line.
QString amazonHeader()
{
    return QStringLiteral("order-id\torder-item-id\tquantity\tship-date\tcarrier-code\t"
                          "carrier-name\ttracking-number\tship-method");
}

QStringList amazonLines(const OrderBook::Entry &order, const QList<ShopOrderItem> &items,
                        const QDate &shipDate, const QString &carrier)
{
    // A carrier from the code list goes into carrier-code with an empty carrier-name; any other
    // carrier, for example "Seino", becomes code "Other" with the name "Seino".
    const QString code = isAmazonCode(carrier) ? carrier : QStringLiteral("Other");
    const QString name = isAmazonCode(carrier) ? QString() : carrier;
    QStringList lines;
    // Writes one line per item line, with the item's key as order-item-id and the slip as tracking
    // number; an order with no item lines produces no line at all.
    for (const ShopOrderItem &item : items)
        lines.append(QStringList{order.number, item.key, QString::number(item.quantity),
                                 shipDate.toString(Qt::ISODate), code, name, order.slip, QString()}
                         .join(u'\t'));
    return lines;
}

// EC-CUBE 4's "出荷CSV登録": a line per shipment.
QString eccubeLine(const OrderBook::Entry &order, const QList<ShopOrderItem> &items,
                   const QDate &shipDate)
{
    // The shipment ID is the first item's key, or the order number when there are no items or that
    // key is empty.
    const QString shipment =
        items.isEmpty() || items.first().key.isEmpty() ? order.number : items.first().key;
    return QStringList{shipment, order.slip, shipDate.toString(Qt::ISODate)}.join(u',');
}

// Named as the marketplace's public order interface names a shipment's fields;
// status 3 is "shipped".
QString yahooLine(const OrderBook::Entry &order, const QDate &shipDate, const QString &carrier)
{
    // The date has no separators, so 1 December 2026 is written as 20261201.
    return QStringList{order.number, QStringLiteral("3"), carrier, order.slip,
                       shipDate.toString(QStringLiteral("yyyyMMdd"))}
        .join(u',');
}

QString headerOf(const QString &shop)
{
    if (shop == u"amazon")
        return amazonHeader();
    if (shop == u"eccube")
        return QStringLiteral("出荷ID,お問い合わせ番号,出荷日");
    return QStringLiteral("OrderId,ShipStatus,ShipCompanyCode,ShipInvoiceNumber1,ShipDate");
}

QStringList linesOf(const QString &shop, const OrderBook::Entry &order,
                    const QList<ShopOrderItem> &items, const QDate &shipDate,
                    const QString &carrier)
{
    if (shop == u"amazon")
        return amazonLines(order, items, shipDate, carrier);
    if (shop == u"eccube")
        return {eccubeLine(order, items, shipDate)};
    return {yahooLine(order, shipDate, carrier)};
}

// For callers that show no progress and never stop.
class Unwatched : public WorkProgress
{
public:
    void start(const QString &, qsizetype) override {}
    bool advance(qsizetype, QStringView) override { return true; }
};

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

QStringList ShipmentConfirmation::carrierCodes(const QString &shop)
{
    if (shop != u"amazon")
        return {};
    return {QStringLiteral("YamatoTransport"), QStringLiteral("SagawaExpress"),
            QStringLiteral("NipponExpress"), QStringLiteral("Japan Post")};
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
    QStringList lines{headerOf(shop)};
    for (const OrderBook::Entry &order : orders)
        lines += linesOf(shop, order, items.value(order.key), shipDate, carrier);
    return TextFile::encodeLines(lines);
}

ShipmentConfirmation::Result ShipmentConfirmation::make(OrderBook &book, const QString &shop,
                                                        const QString &carrier,
                                                        const QString &path,
                                                        const QDate &shipDate, bool again,
                                                        WorkProgress *progress)
{
    Unwatched unwatched;
    // Unwatched lets the rest of the method report progress without checking for a null pointer,
    // and it never asks to stop.
    WorkProgress &shown = progress ? *progress : unwatched;
    Result result;
    if (const QString reason = unsupported(shop); !reason.isEmpty()) {
        result.refusal = reason;
        return result;
    }
    // Amazon and Yahoo write the carrier into every line, so an empty setting is refused before
    // anything is read.
    if (namesCarrier(shop) && carrier.isEmpty()) {
        result.refusal = QStringLiteral("%1の出荷報告に書く配送会社が設定されていません。")
                             .arg(ShopOrderReader::shopLabel(shop));
        return result;
    }
    // Reading a large book takes a while too: its two reads are the first stage.
    shown.start(QStringLiteral("出荷報告する受注を読み込んでいます…"), 2);
    QList<OrderBook::Entry> orders = book.entries(shop);
    // Keeps Numbered orders, plus Reported ones when again is set; New and Printed orders are
    // never reported.
    orders.removeIf([again](const OrderBook::Entry &order) {
        return !(order.state == OrderState::Numbered ||
                 (again && order.state == OrderState::Reported));
    });
    // When there is nothing to report, the result has an empty refusal and 0 orders, with no file
    // written and nothing marked.
    if (orders.isEmpty())
        return result;
    if (!shown.advance(1)) {
        result.stopped = true;
        return result;
    }
    QStringList keys;
    for (const OrderBook::Entry &order : orders)
        keys.append(order.key);
    const QHash<QString, QList<ShopOrderItem>> items = book.items(keys);
    if (!shown.advance(2)) {
        result.stopped = true;
        return result;
    }

    shown.start(QStringLiteral("出荷報告ファイルを作成しています…"), orders.size());
    QStringList lines{headerOf(shop)};
    for (qsizetype i = 0; i < orders.size(); ++i) {
        lines += linesOf(shop, orders[i], items.value(orders[i].key), shipDate, carrier);
        if (!shown.advance(i + 1)) {
            result.stopped = true;
            return result;
        }
    }
    // The file is written while the orders' marks wait to be committed, so a
    // stop, or a file that cannot be written, leaves neither.
    QString error;
    bool writeFailed = false;
    // The lambda runs inside markReported's transaction, and writeFailed records whether a false
    // result came from the write rather than from a stop.
    const bool marked = book.markReported(keys, shipDate, shown, [&] {
        writeFailed = !TextFile::writeWhole(path, TextFile::encodeLines(lines), &error);
        return !writeFailed;
    });
    // markReported returns false only when the progress was stopped or finish failed, so a false
    // result without a failed write means the user stopped it.
    if (!marked && !writeFailed) {
        result.stopped = true;
        return result;
    }
    if (!marked) {
        result.refusal = QStringLiteral("出荷報告ファイルを書けませんでした。\r\n%1\r\n%2")
                             .arg(path, error);
        return result;
    }
    result.orders = int(orders.size());
    return result;
}
