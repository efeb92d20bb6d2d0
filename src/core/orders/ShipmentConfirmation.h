#pragma once

#include "orders/OrderBook.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The shipment confirmation a shop takes in: the orders whose slip numbers
// are read and not yet reported, in the column layout the shop publishes
// for its upload. Each order is reported once; "again" makes the report of
// every numbered order once more, reported or not.
class ShipmentConfirmation
{
public:
    struct Result
    {
        QString refusal; // why no file was made; empty when one was
        int orders = 0;  // orders in the file; 0 when there was nothing new
        bool stopped = false; // stopped by the user: no file, nothing marked
    };

    // What the user is told after a stop.
    static QString stoppedText()
    {
        return QStringLiteral("出荷報告ファイルの作成を中止しました。"
                              "ファイルは作成していません。報告済みにした受注はありません。");
    }

    // Empty when the shop publishes a layout the program writes; otherwise why not.
    static QString unsupported(const QString &shop);
    // Whether the shop's layout names the carrier (a setting must then say how).
    static bool namesCarrier(const QString &shop);
    // The carrier codes the shop's layout knows; empty where it takes any name or code.
    static QStringList carrierCodes(const QString &shop);

    // The file's bytes (CP932, CR LF) for the orders and their item lines.
    static QByteArray content(const QString &shop, const QList<OrderBook::Entry> &orders,
                              const QHash<QString, QList<ShopOrderItem>> &items,
                              const QDate &shipDate, const QString &carrier);

    // Writes the file (whole or not at all) and marks its orders reported on
    // the ship date, both or neither. Nothing new writes no file and says so.
    // The progress, where given, shows the orders written and marked, and a
    // stop asked for leaves no file and nothing marked.
    static Result make(OrderBook &book, const QString &shop, const QString &carrier,
                       const QString &path, const QDate &shipDate, bool again,
                       WorkProgress *progress = nullptr);
};
