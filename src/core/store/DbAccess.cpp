#include "store/DbAccess.h"

#include "app/Dialogs.h"
#include "store/DatabaseTrouble.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <optional>

void dbQuery(QStringList &rows, const QString &path, const QString &sql, const QVariantList &values)
{
    rows.clear();
    SQLiteDatabase database(path);
    SQLiteTable table = database.getTable(sql, values);
    rows.reserve(table.rowCount());
    QStringList fields(table.colCount());
    while (!table.eof()) {
        qsizetype length = table.colCount();
        for (int column = 0; column < table.colCount(); ++column) {
            fields[column] = table.fieldAsString(column);
            length += fields[column].size();
        }
        QString line;
        line.reserve(length);
        for (const QString &field : std::as_const(fields)) {
            line += field;
            line += u';';
        }
        rows.append(line);
        table.next();
    }
}

int dbExec(Dialogs &dialogs, const QString &path, const QString &sql, const QVariantList &values)
{
    std::optional<SQLiteException> failure;
    {
        SQLiteDatabase database(path);
        try {
            database.execSQL(sql, values);
        } catch (const SQLiteException &error) {
            failure = error;
        }
    }
    // Shown once the file is closed again, so nothing stays locked behind the message.
    if (failure)
        DatabaseTrouble::report(dialogs, *failure);
    return failure ? 0 : 1;
}
