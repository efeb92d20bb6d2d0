#pragma once

#include <QString>

class Dialogs;
class SQLiteException;

// The user's words for a database file that refused its work: which file,
// what is wrong with it and what to do next, with SQLite's own text after
// them as a detail. Every message about a locked, read-only, full or damaged
// database file is made here, so they all read alike.
class DatabaseTrouble
{
public:
    enum class Kind
    {
        Busy,
        ReadOnly,
        Unopenable,
        Full,
        Damaged,
        Other
    };

    static Kind kind(int sqliteCode);

    // The name a user knows the file by ("住所録のファイル", "送付履歴のファイル",
    // "郵便番号のファイル").
    static QString fileTitle(const QString &path);
    // What is wrong and the next step, then the file's path; the detail, when
    // given, follows after an empty line.
    static QString message(int sqliteCode, const QString &path, const QString &detail = {});
    static QString message(const SQLiteException &error);

    // After a failed write: the message for a file in trouble; "ERROR" as
    // always for a statement the file refused for other reasons.
    static void report(Dialogs &dialogs, const SQLiteException &error);
};
