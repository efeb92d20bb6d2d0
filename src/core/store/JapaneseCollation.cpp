/*
 * Registers "japanese" on a connection. SQLite is handed a heap QCollator for the Japanese locale,
 * which compare uses for every comparison and destroy deletes when SQLite drops the collation.
 */
#include "store/JapaneseCollation.h"

#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>

namespace {

int compare(void *collator, int leftBytes, const void *left, int rightBytes, const void *right)
{
    // SQLITE_UTF16_ALIGNED hands over native-order UTF-16, so bytes are halved into code units: 10
    // bytes give 5.
    const QStringView a(static_cast<const char16_t *>(left), leftBytes / 2);
    const QStringView b(static_cast<const char16_t *>(right), rightBytes / 2);
    return static_cast<QCollator *>(collator)->compare(a, b);
}

void destroy(void *collator)
{
    delete static_cast<QCollator *>(collator);
}

} // namespace

namespace JapaneseCollation {

QString name()
{
    return QStringLiteral("japanese");
}

void install(SQLiteDatabase &database)
{
    auto *collator = new QCollator(QLocale(QLocale::Japanese, QLocale::Japan));
    const int result = sqlite3_create_collation_v2(
        database.handle(), "japanese", SQLITE_UTF16_ALIGNED, collator, &compare, &destroy);
    if (result != SQLITE_OK) {
        // SQLite does not call destroy when registration fails, so the collator is freed here.
        delete collator;
        throw SQLiteException(QStringLiteral("cannot install the collation japanese"), result);
    }
}

} // namespace JapaneseCollation
