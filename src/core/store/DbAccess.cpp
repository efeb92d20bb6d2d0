/*
 * Implements the two store calls. dbQuery flattens a StoreTable into lines that end each field
 * with ";". dbExec runs one statement and turns a StoreException into a dialog. Each call holds
 * the opened store only while it runs.
 */
#include "store/DbAccess.h"

#include "app/Dialogs.h"
#include "store/DatabaseTrouble.h"
#include "store/Store.h"

#include <optional>

void dbQuery(QStringList &rows, const StoreLocation &store, const QString &sql,
             const QVariantList &values)
{
    // Cleared before the store is opened, and getTable has built the whole table before the loop
    // starts, so a raised error leaves rows empty.
    rows.clear();
    StoreTable table = store.open()->getTable(sql, values);
    rows.reserve(table.rowCount());
    QStringList fields(table.colCount());
    while (!table.eof()) {
        // Starts at one ";" per column and adds each field's size, so the line is reserved
        // exactly: "1", "" and "x" give 3 + 2 = 5 characters, "1;;x;".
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

int dbExec(Dialogs &dialogs, const StoreLocation &store, const QString &sql,
           const QVariantList &values)
{
    std::optional<StoreException> failure;
    {
        const std::shared_ptr<Store> database = store.open();
        // open() sits outside the try, so a store that cannot be opened raises instead of
        // returning 0.
        try {
            database->execSQL(sql, values);
        } catch (const StoreException &error) {
            failure = error;
        }
    }
    // Shown once the file is closed again, so nothing stays locked behind the message.
    if (failure)
        DatabaseTrouble::report(dialogs, *failure);
    return failure ? 0 : 1;
}
