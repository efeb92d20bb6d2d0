#include "addressbook/DestinationBook.h"

#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"

#include <QSet>

namespace {

constexpr QChar LikeEscape = u'\\';

const char *const SearchedColumns[] = {"namae1", "namae2",   "zipcode",  "area",
                                       "city",   "location", "building", "tel"};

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
QSet<int> destinationsOfSender(const QString &membersDbPath, int senderId)
{
    QStringList rows;
    dbQuery(rows, membersDbPath, QStringLiteral("SELECT userid FROM memberitem where companyID=?"),
            {QString::number(senderId)});
    QSet<int> ids;
    for (const QString &row : std::as_const(rows)) {
        bool ok = false;
        const int id = row.chopped(1).toInt(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

} // namespace

DestinationBook::DestinationBook(const QString &addressDbPath, const QString &membersDbPath)
    : mAddressDbPath(addressDbPath)
    , mMembersDbPath(membersDbPath)
{}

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
    if (filter.checkedOnly && checkedIds.isEmpty())
        return {};
    const bool searching = !filter.searchText.isEmpty() && !filter.checkedOnly;
    QVariantList values;
    if (searching)
        values.fill(containsPattern(filter.searchText), std::size(SearchedColumns));

    QList<DestinationRow> rows;
    {
        // Fields are read one by one rather than from ";"-joined lines, so a
        // name holding ";" cannot shift the columns.
        SQLiteDatabase database(mAddressDbPath);
        SQLiteTable table = database.getTable(selectText(searching), values);
        rows.reserve(table.rowCount());
        for (; !table.eof(); table.next()) {
            rows.append({table.fieldAsString(0).toInt(), table.fieldAsString(1),
                         table.fieldAsString(2), table.fieldAsString(3), table.fieldAsString(4),
                         table.fieldAsString(5), table.fieldAsString(6), table.fieldAsString(7),
                         table.fieldAsString(8)});
        }
    }

    if (filter.senderId >= 0) {
        const QSet<int> ofSender = destinationsOfSender(mMembersDbPath, filter.senderId);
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
        if (dbExec(dialogs, mAddressDbPath, QStringLiteral("DELETE FROM address  WHERE ID=?"),
                   {id}) == 1)
            deleted.append(id);
    }
    return deleted;
}
