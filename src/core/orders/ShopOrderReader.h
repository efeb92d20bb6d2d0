#pragma once

#include "orders/ShopOrder.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads the orders out of a shop's order file by the column names the shop
// gives them. Every shop writes a row per ordered item; the rows of one order
// number make one order, dated and located by its first row.
namespace ShopOrderReader {

// The shops whose files are read: "amazon", "shopify", "eccube", "rakuten", "yahoo".
QStringList shops();
// The shop's name as the user sees it ("Amazon", "楽天市場", ...).
QString shopLabel(const QString &shop);
// The shop whose order file has this header; empty when none has it.
QString shopOf(const QStringList &header);
// The orders of the records (without the header); firstFileLine is the user's
// file line of the first record.
QList<ShopOrder> read(const QString &shop, const QStringList &header,
                      const QList<QStringList> &records, int firstFileLine);

} // namespace ShopOrderReader
