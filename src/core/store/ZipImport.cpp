/*
 * Loads a comma-separated postal-code list into the zipcode table of an SQLite file in one
 * transaction. Each line is inserted through one prepared statement and reported to an optional
 * progress display, which can cancel the import. Failures come back as a result with an error text
 * rather than as exceptions.
 */
#include "store/ZipImport.h"

#include "app/WorkProgress.h"
#include "store/CommaText.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"
#include "store/SQLiteStatement.h"
#include "text/TextFile.h"

#include <QElapsedTimer>

namespace {

// Zero-based positions in each line's fields; a line needs at least LocationField + 1 = 9 of them.
constexpr int CodeField = 2;
constexpr int AreaField = 6;
constexpr int CityField = 7;
constexpr int LocationField = 8;

ZipImportResult failed(const QString &error)
{
    ZipImportResult result;
    result.error = error;
    return result;
}

} // namespace

ZipImportResult importZipList(const QString &listPath, const QString &zipDbPath,
                              WorkProgress *progress)
{
    try {
        SQLiteDatabase database(zipDbPath);
        // Every insert runs inside this transaction and is committed only at the end; a return
        // before commit leaves the rows uncommitted here.
        database.beginTransaction();
        const TextFile::ReadResult list = TextFile::readLines(listPath);
        if (!list.ok)
            return failed(QStringLiteral("%1 を読み込めませんでした。").arg(listPath));
        QElapsedTimer timer;
        // Started after the list is read, so the time covers preparing, inserting and committing.
        timer.start();

        SQLiteStatement insert(database, QStringLiteral("INSERT INTO zipcode(ZIP_CODE,AREA,CITY,"
                                                        "LOCATION) VALUES(?,?,?,?);"));
        const qsizetype lines = list.lines.size();
        if (progress)
            progress->start(QStringLiteral("郵便番号データを取り込んでいます…"), lines);
        QString address; // reused, so naming each row's address allocates nothing
        qsizetype rows = 0;
        for (qsizetype line = 0; line < lines; ++line) {
            const QStringList fields = splitCommaText(list.lines[line]);
            // A line that gives no fields is skipped and does not count as a row.
            if (fields.isEmpty())
                continue;
            // A line with 8 fields, at positions 0 to 7, is refused with its 1-based line number
            // and that count.
            if (fields.size() <= LocationField)
                return failed(QStringLiteral("%1行目の項目が足りません（%2項目）。")
                                  .arg(line + 1)
                                  .arg(fields.size()));
            insert.bindText(1, fields[CodeField]);
            insert.bindText(2, fields[AreaField]);
            insert.bindText(3, fields[CityField]);
            insert.bindText(4, fields[LocationField]);
            // step throws SQLiteException on failure, which is caught below; reset makes the
            // statement ready for the next line's binds.
            insert.step();
            insert.reset();
            ++rows;
            if (progress) {
                address.resize(0);
                address.append(fields[AreaField]).append(fields[CityField]).append(fields[LocationField]);
                // The position passed is line + 1, so skipped lines count toward progress like
                // imported ones; false from advance cancels the import.
                if (!progress->advance(line + 1, address))
                    return failed(QStringLiteral("取込を中止しました。"));
            }
        }
        database.commit();
        ZipImportResult result;
        result.ok = true;
        result.rows = rows;
        result.elapsedMs = timer.elapsed();
        return result;
    } catch (const SQLiteException &error) {
        return failed(error.message());
    }
}
