#pragma once

#include "app/WorkProgress.h"
#include "orders/OrderState.h"
#include "orders/ShopOrder.h"
#include "store/Store.h"
#include "store/StoreLocation.h"
#include "waybill/OrderContent.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The orders an edition keeps (ordersheet and orderitem of its members
// file) and where each stands. An order is printed once a label of it is in
// the history (its row carries the order's key in orderid); its slip number
// is the one read for its newest label, kept in that history row and in the
// order's item lines; it is reported once a shipment confirmation named it
// (the date in lastdate).
//
// Database errors raise StoreException.
class OrderBook
{
public:
    struct Entry
    {
        QString key; // the book's own key (order_id)
        QString shop;
        QString number; // the shop's order number
        QString date;
        QString destinationId;
        QString name;
        QString address;
        QStringList shipTo; // as the label takes it (OrderContent::shipTo)
        QStringList items;
        QString total;
        QString collect;
        QString slip;
        QString reportedOn;
        int historyId = 0; // the newest history row of its label; 0 while not printed
        OrderState state = OrderState::New;
    };

    // A label of the history, for reading slip numbers in print order.
    struct PrintedLabel
    {
        int historyId = 0;
        QString name;
        QString orderNumber; // empty for a label of no order
        QString slip;
    };

    // A line of a slip file: a shop's order number and its slip.
    struct SlipLine
    {
        int line = 0;
        QString orderNumber;
        QString slip;
    };

    OrderBook(const StoreLocation &members, int edition);

    // In the order they were kept; an empty shop or no state takes all.
    QList<Entry> entries(const QString &shop = {},
                         std::optional<OrderState> state = std::nullopt);
    // What the order's label carries.
    static OrderContent content(const Entry &entry);
    // Each order's item lines, by the book's key.
    QHash<QString, QList<ShopOrderItem>> items(const QStringList &keys);

    // The newest history row; labels printed later come after it.
    int lastHistoryId();
    // The labels recorded after that row, in print order.
    QList<PrintedLabel> printedAfter(int historyId);

    // Stores the slip number of the label in its history row and in its
    // order's item lines. Empty when stored, else why not (a bad number, a
    // number another label has).
    QString assignSlip(int historyId, const QString &number, bool checkDigit);
    // Every line is checked first (the order, its label, the number, numbers
    // used twice); one bad line refuses the whole list, named by its line.
    QString assignSlips(const QList<SlipLine> &lines, bool checkDigit);

    // Marks the orders reported on that date, in one transaction that commits
    // only once `finish` (writing the report) has succeeded. False, with
    // nothing marked, when the progress was stopped or `finish` failed.
    bool markReported(const QStringList &keys, const QDate &date, WorkProgress &progress,
                      const std::function<bool()> &finish);

private:
    // Why the number cannot go to that label; empty when it can.
    QString slipProblem(int historyId, const QString &number, bool checkDigit);
    static QString usedText(const QString &slip, const QString &name);
    // The slip into the history row and the order's item lines (by their IDs).
    void storeSlip(int historyId, const QString &slip, const QList<qint64> &itemIds);

    std::shared_ptr<Store> mStore;
    Store &mDb;
    QString mEdition;
};
