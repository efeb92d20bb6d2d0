#include "history/HistoryReader.h"

#include "history/HistoryColumns.h"
#include "history/HistoryQuery.h"
#include "store/Store.h"

// Reads the fields one by one rather than through the ";"-joined rows of
// dbQuery, so a name or address holding ";" stays in its own column.
QList<QStringList> HistoryReader::read(const StoreLocation &members, const HistoryQuery &query,
                                       int edition)
{
    const std::shared_ptr<Store> store = members.open();
    store->useJapaneseCollation();
    StoreTable table = store->getTable(query.sql, query.values);
    QList<QStringList> rows;
    rows.reserve(table.rowCount());
    QStringList fields(table.colCount());
    for (; !table.eof(); table.next()) {
        for (int column = 0; column < table.colCount(); ++column)
            fields[column] = table.fieldAsString(column);
        rows.append(HistoryColumns::cells(fields, edition));
    }
    return rows;
}
