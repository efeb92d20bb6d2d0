#pragma once

#include <QString>

class SQLiteDatabase;

// The collation "japanese" on a connection: text ordered as a Japanese reader
// expects it (the platform's collator for the Japanese locale: Latin letters,
// then kana, then kanji by their readings), not by the code units of UTF-16.
// Used as "ORDER BY namae1 COLLATE japanese".
namespace JapaneseCollation {

QString name(); // "japanese"
void install(SQLiteDatabase &database);

} // namespace JapaneseCollation
