/*
 * Reads the shop orders of one edition together with the history rows printed for them, and writes
 * slip numbers and shipment reports back. entries joins each order to the sender row with the
 * highest ID carrying its order ID, and derives the order's state from that row. assignSlip and
 * assignSlips validate first and write only inside one write transaction, which is rolled back on
 * any exception. markReported runs the caller's progress and finish steps inside its own
 * transaction.
 */
#include "orders/OrderBook.h"

#include "orders/SlipNumber.h"

#include <QSet>

namespace {

struct Label
{
    int historyId = 0;
    QString slip;
};

} // namespace

// The store stays open for the book's life and mDb works on it; the edition is kept as text, the
// form bound to kind and orderkind.
OrderBook::OrderBook(const StoreLocation &members, int edition)
    : mStore(members.open())
    , mDb(*mStore)
    , mEdition(QString::number(edition))
{}

QList<OrderBook::Entry> OrderBook::entries(const QString &shop, std::optional<OrderState> state)
{
    QHash<QString, Label> labels;
    // Rows are read in ID order, so a later insert replaces an earlier one: an order printed twice
    // maps to its highest history ID and that row's slip number.
    for (StoreTable rows = mDb.getTable(QStringLiteral(
             "SELECT orderid,ID,number FROM sender WHERE orderid<>'' ORDER BY ID"));
         !rows.eof(); rows.next())
        labels.insert(rows.fieldAsString(0),
                      {rows.fieldAsString(1).toInt(), rows.fieldAsString(2)});

    QList<Entry> result;
    // An empty shop turns the test into '' = '', which lets every shop's orders through; casting
    // order_id sorts '10' after '9'.
    StoreTable rows = mDb.getTable(
        QStringLiteral("SELECT order_id,tagchr1,tagchr3,orderdate,userid,namae1,namae2,zipcode,"
                       "area,city,location,building,itemname1,itemname2,itemname3,itemname4,"
                       "itemname5,uriage,daibiki,lastdate,tel FROM ordersheet WHERE kind=? "
                       "AND (?='' OR tagchr1=?) ORDER BY CAST(order_id AS INTEGER)"),
        {mEdition, shop, shop});
    for (; !rows.eof(); rows.next()) {
        Entry entry;
        entry.key = rows.fieldAsString(0);
        entry.shop = rows.fieldAsString(1);
        entry.number = rows.fieldAsString(2);
        entry.date = rows.fieldAsString(3);
        entry.destinationId = rows.fieldAsString(4);
        entry.name = rows.fieldAsString(5);
        if (const QString name2 = rows.fieldAsString(6); !name2.isEmpty())
            entry.name += u' ' + name2;
        // address joins area, city, location and building with nothing between them.
        entry.address = rows.fieldAsString(8) + rows.fieldAsString(9) + rows.fieldAsString(10) +
                        rows.fieldAsString(11);
        // shipTo holds the seven columns namae1 to building in select order, then tel as the
        // eighth.
        for (int i = 5; i <= 11; ++i)
            entry.shipTo.append(rows.fieldAsString(i));
        entry.shipTo.append(rows.fieldAsString(20));
        for (int i = 12; i <= 16; ++i) {
            if (const QString item = rows.fieldAsString(i); !item.isEmpty())
                entry.items.append(item);
        }
        entry.total = rows.fieldAsString(17);
        entry.collect = rows.fieldAsString(18);
        entry.reportedOn = rows.fieldAsString(19);
        // An order with no history row gets the default Label: history ID 0 and an empty slip.
        const Label label = labels.value(entry.key);
        entry.historyId = label.historyId;
        entry.slip = label.slip;
        // The tests run in order: a reported date wins over a slip, and a slip over a printed row.
        // For example, a slip with no lastdate gives Numbered.
        entry.state = !entry.reportedOn.isEmpty() ? OrderState::Reported
                      : !entry.slip.isEmpty()     ? OrderState::Numbered
                      : entry.historyId > 0       ? OrderState::Printed
                                                  : OrderState::New;
        if (!state || *state == entry.state)
            result.append(entry);
    }
    return result;
}

OrderContent OrderBook::content(const Entry &entry)
{
    return {entry.key, entry.items, entry.total, entry.collect, entry.shipTo};
}

QHash<QString, QList<ShopOrderItem>> OrderBook::items(const QStringList &keys)
{
    const QSet<QString> wanted(keys.begin(), keys.end());
    QHash<QString, QList<ShopOrderItem>> result;
    // Reads every item of the edition and keeps those whose order is wanted, in ID order; keys
    // with no items get no entry.
    for (StoreTable rows = mDb.getTable(
             QStringLiteral("SELECT orderid,itemcode,itemname,itemmany,itemmuch,tagchr1 FROM "
                            "orderitem WHERE orderkind=? ORDER BY ID"),
             {mEdition});
         !rows.eof(); rows.next()) {
        const QString key = rows.fieldAsString(0);
        if (wanted.contains(key))
            result[key].append({rows.fieldAsString(1), rows.fieldAsString(2),
                                rows.fieldAsString(3).toInt(), rows.fieldAsString(4),
                                rows.fieldAsString(5)});
    }
    return result;
}

int OrderBook::lastHistoryId()
{
    // COALESCE makes an empty table read as 0.
    return mDb.getTable(QStringLiteral("SELECT COALESCE(MAX(ID),0) FROM sender"))
        .fieldAsString(0)
        .toInt();
}

QList<OrderBook::PrintedLabel> OrderBook::printedAfter(int historyId)
{
    QList<PrintedLabel> result;
    // The LEFT JOIN keeps labels printed without an order, whose order number then reads empty.
    StoreTable rows = mDb.getTable(
        QStringLiteral("SELECT s.ID,s.namae1,o.tagchr3,s.number FROM sender s LEFT JOIN "
                       "ordersheet o ON o.order_id=s.orderid WHERE s.ID>? ORDER BY s.ID"),
        {historyId});
    for (; !rows.eof(); rows.next())
        result.append({rows.fieldAsString(0).toInt(), rows.fieldAsString(1),
                       rows.fieldAsString(2), rows.fieldAsString(3)});
    return result;
}

QString OrderBook::slipProblem(int historyId, const QString &number, bool checkDigit)
{
    if (const QString problem = SlipNumber::problem(number, checkDigit); !problem.isEmpty())
        return problem;
    // The duplicate test uses the normalized number, the same form storeSlip writes, and skips the
    // row being numbered, so giving a row its own slip again passes.
    const QString slip = SlipNumber::normalized(number);
    StoreTable other = mDb.getTable(
        QStringLiteral("SELECT namae1 FROM sender WHERE number=? AND ID<>? LIMIT 1"),
        {slip, historyId});
    return other.eof() ? QString() : usedText(slip, other.fieldAsString(0));
}

QString OrderBook::usedText(const QString &slip, const QString &name)
{
    return QStringLiteral("伝票番号%1は「%2」の伝票に登録済みです。").arg(slip, name);
}

// Runs no transaction of its own; each caller opens one around it.
void OrderBook::storeSlip(int historyId, const QString &slip, const QList<qint64> &itemIds)
{
    mDb.execSQL(QStringLiteral("UPDATE sender SET number=? WHERE ID=?"), {slip, historyId});
    for (const qint64 itemId : itemIds)
        mDb.execSQL(QStringLiteral("UPDATE orderitem SET sendernumber=? WHERE ID=?"),
                    {slip, itemId});
}

QString OrderBook::assignSlip(int historyId, const QString &number, bool checkDigit)
{
    if (const QString problem = slipProblem(historyId, number, checkDigit); !problem.isEmpty())
        return problem;
    QList<qint64> itemIds;
    // Only items of the order tied to this history row are numbered; a row without an order ID
    // finds no items, and only the sender row changes.
    for (StoreTable rows = mDb.getTable(
             QStringLiteral("SELECT i.ID FROM orderitem i JOIN sender s ON s.orderid=i.orderid "
                            "WHERE s.ID=? AND s.orderid<>''"),
             {historyId});
         !rows.eof(); rows.next())
        itemIds.append(rows.fieldAsString(0).toLongLong());
    // The item IDs are gathered before the transaction; any exception rolls back the slip and its
    // items together and reaches the caller.
    mDb.beginWriteTransaction();
    try {
        storeSlip(historyId, SlipNumber::normalized(number), itemIds);
        mDb.commit();
    } catch (...) {
        mDb.rollback();
        throw;
    }
    return {};
}

QString OrderBook::assignSlips(const QList<SlipLine> &lines, bool checkDigit)
{
    // Orders are looked up by their shop order number, tagchr3, across every shop, so a number
    // shared by two shops is refused.
    QHash<QString, QList<Entry>> byNumber;
    for (const Entry &entry : entries())
        byNumber[entry.number].append(entry);
    // Read once: a file of thousands of lines looks each number and order up here.
    QHash<QString, std::pair<int, QString>> used; // slip -> history ID and name
    for (StoreTable rows = mDb.getTable(
             QStringLiteral("SELECT number,ID,namae1 FROM sender WHERE number<>''"));
         !rows.eof(); rows.next())
        used.insert(rows.fieldAsString(0), {rows.fieldAsString(1).toInt(), rows.fieldAsString(2)});
    QHash<QString, QList<qint64>> itemIds;
    for (StoreTable rows = mDb.getTable(
             QStringLiteral("SELECT orderid,ID FROM orderitem WHERE orderkind=?"), {mEdition});
         !rows.eof(); rows.next())
        itemIds[rows.fieldAsString(0)].append(rows.fieldAsString(1).toLongLong());

    QHash<QString, int> slipLines;
    struct Assignment
    {
        int historyId;
        QString slip;
        QString key;
    };
    QList<Assignment> assignments;
    // Every line is checked before anything is written: the first bad line returns "N行目: reason"
    // and nothing is written.
    for (const SlipLine &line : lines) {
        const auto fail = [&](const QString &reason) {
            return QStringLiteral("%1行目: %2").arg(line.line).arg(reason);
        };
        const QList<Entry> found = byNumber.value(line.orderNumber);
        if (found.isEmpty())
            return fail(QStringLiteral("受注番号%1はありません。").arg(line.orderNumber));
        if (found.size() > 1)
            return fail(QStringLiteral("受注番号%1は複数のショップにあります。").arg(line.orderNumber));
        const Entry &entry = found.first();
        if (entry.historyId == 0)
            return fail(QStringLiteral("受注番号%1はまだ印刷されていません。").arg(line.orderNumber));
        if (const QString problem = SlipNumber::problem(line.slip, checkDigit); !problem.isEmpty())
            return fail(problem);
        const QString slip = SlipNumber::normalized(line.slip);
        // A slip already on this same history row passes, so the same file can be loaded again.
        if (const auto other = used.constFind(slip);
            other != used.cend() && other->first != entry.historyId)
            return fail(usedText(slip, other->second));
        // Duplicates inside the file are caught by line number; a slip not seen yet reads as 0, so
        // this check relies on line numbers above zero.
        if (const int earlier = slipLines.value(slip); earlier > 0)
            return fail(QStringLiteral("伝票番号%1は%2行目にもあります。").arg(slip).arg(earlier));
        slipLines.insert(slip, line.line);
        assignments.append({entry.historyId, slip, entry.key});
    }
    mDb.beginWriteTransaction();
    try {
        for (const Assignment &assignment : assignments)
            storeSlip(assignment.historyId, assignment.slip, itemIds.value(assignment.key));
        mDb.commit();
    } catch (...) {
        mDb.rollback();
        throw;
    }
    return {};
}

bool OrderBook::markReported(const QStringList &keys, const QDate &date, WorkProgress &progress,
                             const std::function<bool()> &finish)
{
    progress.start(QStringLiteral("受注を出荷報告済みにしています…"), keys.size());
    mDb.beginWriteTransaction();
    try {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            mDb.execSQL(QStringLiteral("UPDATE ordersheet SET lastdate=? WHERE order_id=?"),
                        {date.toString(Qt::ISODate), keys[i]});
            // A false from advance cancels: the updates so far are rolled back and false is
            // returned.
            if (!progress.advance(i + 1)) {
                mDb.rollback();
                return false;
            }
        }
        // finish runs before the commit; a false from it rolls back every date written.
        if (!finish()) {
            mDb.rollback();
            return false;
        }
        mDb.commit();
    } catch (...) {
        mDb.rollback();
        throw;
    }
    return true;
}
