/*
 * Creates, indexes, looks up and searches the postal-code table in an SQLite file. Each lookup or
 * search first checks that the file exists, then opens its own connection for that one call.
 */
#include "store/ZipCodes.h"

#include "store/DbAccess.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"
#include "store/SQLiteStatement.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

// A missing file would be created empty by opening it.
void requireFile(const QString &path)
{
    // Given SQLITE_CANTOPEN so the exception's kind is Unopenable, and it carries the path as its
    // file.
    if (!QFileInfo::exists(path))
        throw SQLiteException(
            QStringLiteral("Failed to open database \"%1\" : file not found").arg(path),
            SQLITE_CANTOPEN)
            .withFile(path);
}

QString likePattern(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first, because escaping them after % and _ would double the
    // backslashes just added; "a%b" becomes "%a\%b%".
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

} // namespace

QString zipTableCreation()
{
    return QStringLiteral("CREATE TABLE zipcode(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                          "ZIP_CODE VARCHAR (7),AREA varchar(20),CITY varchar(60),"
                          "LOCATION varchar(80))");
}

int createZipTable(Dialogs &dialogs, const QString &path)
{
    return dbExec(dialogs, path, zipTableCreation());
}

void createZipIndex(const QString &path)
{
    // IF NOT EXISTS lets this run again on a file that already has the index.
    SQLiteDatabase(path).execSQL(
        QStringLiteral("CREATE INDEX IF NOT EXISTS zipcode_zip_code ON zipcode(ZIP_CODE)"));
}

void zipLookup(QStringList &rows, const QString &path, const QString &code)
{
    rows.clear();
    requireFile(path);
    SQLiteDatabase database(path);
    SQLiteTable table =
        database.getTable(QStringLiteral("SELECT * FROM ZIPCODE Where ZIP_CODE=?"), {code});
    // fieldIndex throws on a table with no columns, which a query returning no row leaves, so the
    // indexes are looked up only once a row is known.
    if (table.eof())
        return;
    const int area = table.fieldIndex(QStringLiteral("AREA"));
    const int city = table.fieldIndex(QStringLiteral("CITY"));
    const int location = table.fieldIndex(QStringLiteral("LOCATION"));
    // Each row gives, for example, "A;B;C;;" from area A, city B and location C.
    for (; !table.eof(); table.next()) {
        rows.append(table.fieldAsString(area) + u';' + table.fieldAsString(city) + u';' +
                    table.fieldAsString(location) + QStringLiteral(";;"));
    }
}

ZipRecords zipSearch(const QString &path, const QString &text)
{
    requireFile(path);
    SQLiteDatabase database(path);
    SQLiteStatement query(
        database, QStringLiteral("SELECT ZIP_CODE,AREA,CITY,LOCATION FROM zipcode where"
                                 " ZIP_CODE LIKE ? ESCAPE '\\' or  AREA LIKE ? ESCAPE '\\' or "
                                 " CITY LIKE ? ESCAPE '\\' or  LOCATION LIKE ? ESCAPE '\\';"));
    // The pattern is bound without a copy, so it must live until the last step; as a local it
    // lasts to the end of the function.
    const QString pattern = likePattern(text);
    for (int parameter = 1; parameter <= 4; ++parameter)
        query.bindText(parameter, pattern);
    ZipRecords records;
    // Column views last only until the next step, so each row is appended before stepping again.
    while (query.step()) {
        records.append(query.columnText(0), query.columnText(1), query.columnText(2),
                       query.columnText(3));
    }
    return records;
}
