/*
 * Imports CSV rows as destinations and their per-edition settings, in one transaction on the
 * address store with the members store attached to the same connection. Each line is split into a
 * fixed number of fields, and each row's prefecture and city are split apart. A row over the
 * length limits refuses the whole import before anything is opened. storeRows then finds or adds
 * each destination by its person key, adds or replaces its settings and, for a shop file, stores
 * its orders. A database error or a stopped progress rolls all of it back and leaves only a
 * failure message.
 */
#include "exchange/CsvImport.h"

#include "app/WorkProgress.h"
#include "exchange/ImportFields.h"
#include "store/DatabaseTrouble.h"
#include "store/DatabaseUseLock.h"
#include "store/Store.h"
#include "store/StoreTransaction.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using namespace ImportFields;

struct Row
{
    QStringList fields;
    Area area;
    // 0 means the line carried no number; such a row cannot be matched to an order.
    int fileLine = 0; // the row's line in the user's file, when the line carries it
    QString id;       // the destination the row names, once known
};

// Removes CR and LF wherever they are: "a\r\nb" becomes "ab". Notes are never passed through here,
// so they keep their line breaks.
QString withoutLineBreaks(QString text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; })) {
        text.remove(u'\r');
        text.remove(u'\n');
    }
    return text;
}

// Prefecture, city, location and building are joined in the same order idsByPerson joins AREA,
// CITY, LOCATION and BUILDING, which is what lets a row match a stored destination.
QString keyOfRow(const Row &row)
{
    return personKey(row.fields[Name1], row.fields[Name2], row.fields[ZipCode],
                     row.area.prefecture + row.area.city + row.fields[Location] +
                         row.fields[Building]);
}

// Every destination's ID under its person key, the lowest ID where two are alike.
QHash<QString, QString> idsByPerson(Store &address)
{
    QHash<QString, QString> ids;
    const std::unique_ptr<StoreStatement> statement = address.prepare(QStringLiteral(
        "SELECT ID,NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING FROM address ORDER BY ID"));
    StoreStatement &query = *statement;
    while (query.step()) {
        const QString key =
            personKey(query.columnText(1).toString(), query.columnText(2).toString(),
                      query.columnText(3).toString(),
                      query.columnText(4).toString() + query.columnText(5).toString() +
                          query.columnText(6).toString() + query.columnText(7).toString());
        // The rows arrive in ID order, so keeping the first ID met for a key keeps the lowest one.
        if (!ids.contains(key))
            ids.insert(key, query.columnText(0).toString());
    }
    return ids;
}

// The orders of a shop file, each with the destination its first row went to.
OrderStore::Result storeOrders(Store &address, const QList<Row> &rows,
                               const CsvImport::Options &options)
{
    // Rows without a destination or without a file line are left out. When two rows carry the same
    // file line, the later row replaces the earlier one.
    QHash<int, OrderStore::Destination> byFileLine;
    for (const Row &row : rows) {
        if (row.id.isEmpty() || row.fileLine <= 0)
            continue;
        byFileLine.insert(row.fileLine,
                          {row.id, withoutLineBreaks(row.fields[Name1]),
                           withoutLineBreaks(row.fields[Name2]),
                           withoutLineBreaks(storedZipCode(row.fields[ZipCode])),
                           withoutLineBreaks(row.area.prefecture), withoutLineBreaks(row.area.city),
                           withoutLineBreaks(row.fields[Location]),
                           withoutLineBreaks(row.fields[Building]),
                           withoutLineBreaks(row.fields[Tel]), row.fields[Notes]});
    }
    return OrderStore(address, options.edition, options.orders.shop)
        .store(options.orders.orders, byFileLine);
}

// The rows' destinations, then their settings, through the connection on the
// address store that reaches the members store too.
void storeRows(Store &address, QList<Row> &rows, const CsvImport::Options &options,
               const std::function<void()> &step, CsvImport::Result &result)
{
    {
        QHash<QString, QString> existing = idsByPerson(address);
        existing.reserve(existing.size() + rows.size()); // grown once, not rehashed row by row
        const std::unique_ptr<StoreStatement> inserting = address.prepareInsert(
            QStringLiteral("INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,"
                           "BUILDING,TEL,NOTES) VALUES(?,?,?,?,?,?,?,?,?)"));
        StoreStatement &insert = *inserting;
        for (Row &row : rows) {
            const QString key = keyOfRow(row);
            const auto found = existing.constFind(key);
            const bool named = !row.fields[Name1].isEmpty();
            // A named row is added when duplicates count as new or when no destination matches;
            // otherwise a match reuses the stored ID. A row with no first name that still matches
            // also reuses that ID. Only an unnamed row with no match is counted under
            // rowsWithoutName and gets no ID.
            if (named && (options.duplicatesAsNew || found == existing.cend())) {
                const QString values[] = {withoutLineBreaks(row.fields[Name1]),
                                          withoutLineBreaks(row.fields[Name2]),
                                          withoutLineBreaks(storedZipCode(row.fields[ZipCode])),
                                          withoutLineBreaks(row.area.prefecture),
                                          withoutLineBreaks(row.area.city),
                                          withoutLineBreaks(row.fields[Location]),
                                          withoutLineBreaks(row.fields[Building]),
                                          withoutLineBreaks(row.fields[Tel]),
                                          row.fields[Notes]};
                for (int i = 0; i < int(std::size(values)); ++i)
                    insert.bindText(i + 1, values[i]);
                insert.step();
                // insertedId is read after step and before reset, while the statement still refers
                // to this insert.
                row.id = QString::number(insert.insertedId());
                insert.reset();
                // Only a new key is recorded, so later rows for the same person resolve to the
                // first ID. Example: with duplicates not counted as new, two identical new rows
                // add one destination, and the second row is counted as found.
                if (found == existing.cend())
                    existing.insert(key, row.id);
                ++result.destinationsAdded;
            } else if (found != existing.cend()) {
                row.id = found.value();
                ++result.destinationsFound;
            } else {
                ++result.rowsWithoutName;
            }
            // This pass advances the progress once per row, and the settings pass below does the
            // same, which makes up total, twice the row count.
            step();
        }
    }

    const QString kind = QString::number(options.edition);
    // The existing settings for this edition are read once, so deciding between update and insert
    // needs no query per row.
    QSet<QString> withSettings;
    withSettings.reserve(rows.size());
    {
        const std::unique_ptr<StoreStatement> query =
            address.prepare(QStringLiteral("SELECT userid FROM memberitem WHERE kind=?"));
        query->bindText(1, kind);
        while (query->step())
            withSettings.insert(query->columnText(0).toString());
    }
    const std::unique_ptr<StoreStatement> updating = address.prepare(
        QStringLiteral("UPDATE memberitem SET uriage=?,itemname1=?,itemname2=?,itemname3=?,"
                       "itemname4=?,daibiki=?,hoken=?,NOTES='' WHERE userID=? and kind=?"));
    StoreStatement &update = *updating;
    const std::unique_ptr<StoreStatement> inserting = address.prepare(
        QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,uriage,itemname1,itemname2,"
                       "itemname3,itemname4,itemname5,arrivedate,timeselect,daibiki,num,kg,"
                       "charge,hoken,NOTES) VALUES(?,?,?,?,?,?,?,?,'','','',?,'','','',?,'')"));
    StoreStatement &insert = *inserting;
    for (const Row &row : rows) {
        // step comes before the skip, so rows without a destination still advance the progress,
        // which then ends at total.
        step();
        if (row.id.isEmpty())
            continue;
        const QString &id = row.id;
        const QString amount = withoutLineBreaks(row.fields[Amount]);
        // For edition 30 the amount also goes into daibiki, and for edition 40 into hoken. Any
        // other edition leaves both empty and keeps the amount in uriage only.
        const QString cod = options.edition == 30 ? amount : QString();
        const QString insured = options.edition == 40 ? amount : QString();
        QStringList items;
        for (int field = Item1; field <= Item4; ++field)
            items.append(withoutLineBreaks(row.fields[field]));
        const bool carriesSettings =
            !amount.isEmpty() ||
            std::any_of(items.begin(), items.end(), [](const QString &v) { return !v.isEmpty(); });
        if (withSettings.contains(id)) {
            // A row without items or amount (the program's own export, an
            // address list) leaves the destination's settings as they are.
            if (!carriesSettings)
                continue;
            // The order follows the placeholders: the seven SET values, then userID and kind for
            // the WHERE. itemname5 is not in the update, so it keeps its stored value.
            const QString values[] = {amount, items[0], items[1], items[2], items[3],
                                      cod,    insured,  id,       kind};
            for (int i = 0; i < int(std::size(values)); ++i)
                update.bindText(i + 1, values[i]);
            update.step();
            update.reset();
            ++result.settingsReplaced;
        } else {
            // Ten values for the ten placeholders; the other columns are filled from the literals
            // in the statement.
            const QString values[] = {id,       kind,     options.senderId, amount, items[0],
                                      items[1], items[2], items[3],         cod,    insured};
            for (int i = 0; i < int(std::size(values)); ++i)
                insert.bindText(i + 1, values[i]);
            insert.step();
            insert.reset();
            // Recording the ID means a second row for the same destination replaces the settings
            // just inserted instead of inserting a second set.
            withSettings.insert(id);
            ++result.settingsAdded;
        }
    }
    // Orders are stored last, in the same transaction, once every row carries the ID of its
    // destination.
    if (!options.orders.shop.isEmpty())
        result.orders = storeOrders(address, rows, options);
}

} // namespace

// Nothing is opened here; run opens the address store with the members store attached to it.
CsvImport::CsvImport(const StoreLocation &address, const StoreLocation &members)
    : mAddress(address)
    , mMembers(members)
{}

// Only text followed by a comma becomes a field, which fits lines ending in a comma. Example:
// "a,b," gives a and b, and the padding below then repeats b. Quotes are not removed.
CsvImport::Line CsvImport::parseLine(QStringView line)
{
    Line parsed;
    parsed.fields.reserve(Count);
    qsizetype start = 0;
    for (qsizetype comma = line.indexOf(u','); comma >= 0 && parsed.fields.size() < Count;
         comma = line.indexOf(u',', start)) {
        parsed.fields.append(line.sliced(start, comma - start).toString());
        start = comma + 1;
    }
    // The file line is read only after all Count fields were found: it is the text up to the next
    // comma or the end of the line. Text that is not a number gives 0.
    if (parsed.fields.size() == Count) {
        const qsizetype end = line.indexOf(u',', start);
        parsed.fileLine = line.sliced(start, (end < 0 ? line.size() : end) - start).toInt();
    }
    // A short line repeats its last value, as the field-list helpers leave it.
    const QString last = parsed.fields.isEmpty() ? QString() : parsed.fields.last();
    while (parsed.fields.size() < Count)
        parsed.fields.append(last);
    return parsed;
}

// Parses every line first and then hands the result to the overload that takes parsed lines.
CsvImport::Result CsvImport::run(const QStringList &lines, const Options &options,
                                 WorkProgress *progress) const
{
    QList<Line> parsed;
    parsed.reserve(lines.size());
    for (const QString &line : lines)
        parsed.append(parseLine(line));
    return run(parsed, options, progress);
}

CsvImport::Result CsvImport::run(const QList<Line> &lines, const Options &options,
                                 WorkProgress *progress) const
{
    Result result;
    QList<Row> rows;
    rows.reserve(lines.size());
    for (const Line &line : lines) {
        Row row{line.fields, {}, line.fileLine, {}};
        // Lines built elsewhere may have a different number of fields; resizing pads them with
        // empty fields or cuts off the extra ones.
        if (row.fields.size() != Count)
            row.fields.resize(Count);
        row.area = splitPrefecture(row.fields[Prefecture], row.fields[City]);
        // The first refused row ends the import before any store is opened. Without a file line,
        // the row's position counts from 1: the third line gives 3.
        if (auto refusal = lengthRefusal(row.fields)) {
            result.refusal = refusal;
            result.refusedLine = line.fileLine > 0 ? line.fileLine : int(rows.size()) + 1;
            return result;
        }
        rows.append(row);
    }
    const qsizetype total = rows.size() * 2;
    qsizetype done = 0;
    // Stopping unwinds out of the transaction, which closing the connection rolls back.
    struct Stopped
    {};
    if (progress)
        progress->start(QStringLiteral("CSVファイルから取り込んでいます…"), total);
    // step throws Stopped when advance returns false, and that unwinds out of storeRows and the
    // open transaction.
    const auto step = [&] {
        if (progress && !progress->advance(++done))
            throw Stopped();
    };

    try {
        // No restore replaces the files while they take the import.
        const DatabaseUseLock inUse(QFileInfo(mAddress.filePath()).absolutePath(),
                                    DatabaseUseLock::Mode::Shared, DatabaseUseLock::UsualWait);
        // A lock that could not be held becomes a Busy StoreException, so it takes the same
        // failure path as a database error.
        if (!inUse.held())
            throw StoreException(QStringLiteral("The database files are being restored"),
                                 StoreException::Kind::Busy)
                .withFile(mAddress.name());
        // Both stores through one connection in one transaction: the destinations
        // and their settings are stored together or not at all.
        const std::shared_ptr<Store> address = mAddress.openWith(mMembers, QStringLiteral("members"));
        // commit is reached only when storeRows returns normally; any throw leaves the transaction
        // uncommitted.
        StoreTransaction transaction(*address);
        storeRows(*address, rows, options, step, result);
        transaction.commit();
    } catch (const StoreException &error) {
        // The transaction has rolled back whatever it wrote.
        result = Result{};
        result.failure = QStringLiteral("取り込みできませんでした。何も登録していません。\r\n") +
                         DatabaseTrouble::message(error);
    } catch (const Stopped &) {
        // A stop clears the counts in the same way, since none of the rows stayed.
        result = Result{};
        result.failure = QStringLiteral("取り込みを中止しました。何も登録していません。");
    }
    return result;
}
