#include "history/HistoryReader.h"

#include "history/HistoryColumns.h"
#include "history/HistoryQuery.h"
#include "store/JapaneseCollation.h"
#include "store/SQLiteDatabase.h"

// Reads the fields one by one rather than through the ";"-joined rows of
// dbQuery, so a name or address holding ";" stays in its own column.
QList<QStringList> HistoryReader::read(const QString &membersPath, const HistoryQuery &query,
                                       int edition)
{
    SQLiteDatabase members(membersPath);
    JapaneseCollation::install(members);
    SQLiteTable table = members.getTable(query.sql, query.values);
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
