/*
 * Reads destinations from the address store for the destination list and deletes them.
 * customerRead builds its SELECT with selectText; with search text it binds one escaped LIKE
 * pattern from containsPattern to every searched column. It then narrows the rows in memory, first
 * by sender through memberitem rows in the members store, then by the ticked ids.
 * deleteDestinations issues one DELETE per id and reports which of them removed a row.
 */
#include "addressbook/DestinationBook.h"

#include "store/DbAccess.h"
#include "store/Store.h"

#include <QSet>

namespace {

constexpr QChar LikeEscape = u'\\';

// Each column here adds one "like ?" placeholder, so customerRead binds the pattern exactly as
// many times as this array has entries.
const char *const SearchedColumns[] = {"namae1", "namae2",   "zipcode",  "area",
                                       "city",   "location", "building", "tel"};

// While searching this yields "... FROM address where namae1 like ? escape '\' or namae2 like ?
// escape '\' ... or tel like ? escape '\';" with eight placeholders; the SQL escape character is
// the backslash that containsPattern inserts.
QString selectText(bool searching)
{
    QString sql = QStringLiteral(
        "SELECT ID,namae1 as \"cnt::text\",namae2 as \"cnt::text\",zipcode as \"cnt::text\","
        "area as \"cnt::text\",city as \"cnt::text\",location as \"cnt::text\","
        "building as \"cnt::text\",tel as \"cnt::text\" FROM address");
    if (searching) {
        const char *joiner = " where ";
        for (const char *column : SearchedColumns) {
            sql += QLatin1String(joiner) + QLatin1String(column) +
                   QStringLiteral(" like ? escape '\\'");
            joiner = " or ";
        }
    }
    return sql + u';';
}

// The ids of destinations whose settings in any edition name the sender.
QSet<int> destinationsOfSender(const StoreLocation &members, int senderId)
{
    QStringList rows;
    dbQuery(rows, members, QStringLiteral("SELECT userid FROM memberitem where companyID=?"),
            {QString::number(senderId)});
    QSet<int> ids;
    for (const QString &row : std::as_const(rows)) {
        bool ok = false;
        // The last character of each row is dropped before conversion; rows that do not convert
        // are skipped, and repeated ids collapse in the set.
        const int id = row.chopped(1).toInt(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

} // namespace

DestinationBook::DestinationBook(const StoreLocation &address, const StoreLocation &members)
    : mAddress(address)
    , mMembers(members)
{}

// For example "50%_off" becomes "%50\%\_off%", so the percent sign and underscore match only
// themselves anywhere in the column.
QString DestinationBook::containsPattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'%';
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == LikeEscape)
            escaped += LikeEscape;
        escaped += c;
    }
    escaped += u'%';
    return escaped;
}

QList<DestinationRow> DestinationBook::customerRead(const DestinationFilter &filter,
                                                    const QList<int> &checkedIds) const
{
    // With the switch on and nothing ticked the list is empty, and the store is not opened.
    if (filter.checkedOnly && checkedIds.isEmpty())
        return {};
    // With the switch on the search text is dropped, so the SQL has no placeholders.
    const bool searching = !filter.searchText.isEmpty() && !filter.checkedOnly;
    const QString pattern = searching ? containsPattern(filter.searchText) : QString();

    QList<DestinationRow> rows;
    {
        // Stepped row by row into the list, without buffering the result first.
        // Fields are read one by one rather than from ";"-joined lines, so a
        // name holding ";" cannot shift the columns.
        const std::shared_ptr<Store> database = mAddress.open();
        // The statement is destroyed before the store handle, and the block closes both before the
        // members store is queried.
        const std::unique_ptr<StoreStatement> statement = database->prepare(selectText(searching));
        StoreStatement &query = *statement;
        if (searching) {
            for (int parameter = 1; parameter <= int(std::size(SearchedColumns)); ++parameter)
                query.bindText(parameter, pattern);
        }
        while (query.step()) {
            // A non-numeric ID becomes 0.
            rows.append({query.columnText(0).toInt(), query.columnText(1).toString(),
                         query.columnText(2).toString(), query.columnText(3).toString(),
                         query.columnText(4).toString(), query.columnText(5).toString(),
                         query.columnText(6).toString(), query.columnText(7).toString(),
                         query.columnText(8).toString()});
        }
    }

    // NoSender is -1, so any negative id leaves the rows unfiltered by sender.
    if (filter.senderId >= 0) {
        const QSet<int> ofSender = destinationsOfSender(mMembers, filter.senderId);
        rows.removeIf(
            [&ofSender](const DestinationRow &row) { return !ofSender.contains(row.id); });
    }
    if (filter.checkedOnly) {
        const QSet<int> checked(checkedIds.begin(), checkedIds.end());
        rows.removeIf([&checked](const DestinationRow &row) { return !checked.contains(row.id); });
    }
    return rows;
}

QList<int> DestinationBook::deleteDestinations(Dialogs &dialogs, const QList<int> &ids) const
{
    QList<int> deleted;
    for (const int id : ids) {
        // A result of 1 means one row went; an id with no row gives 0 and is not listed.
        if (dbExec(dialogs, mAddress, QStringLiteral("DELETE FROM address  WHERE ID=?"),
                   {id}) == 1)
            deleted.append(id);
    }
    return deleted;
}
