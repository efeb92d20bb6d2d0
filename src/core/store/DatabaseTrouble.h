#pragma once

#include <QString>

#include "store/StoreException.h"

class Dialogs;

// The user's words for a database file that refused its work: which file,
// what is wrong with it and what to do next, with the engine's own text after
// them as a detail. Every message about a locked, read-only, full or damaged
// store is made here, so they all read alike.
class DatabaseTrouble
{
public:
    using Kind = StoreException::Kind;

    // The name a user knows the file by ("住所録のファイル", "送付履歴のファイル",
    // "郵便番号のファイル").
    static QString fileTitle(const QString &path);
    // What is wrong and the next step, then the file's path; the detail, when
    // given, follows after an empty line.
    static QString message(const StoreException &error, const QString &detail);
    static QString message(const StoreException &error);

    // After a failed write: the message for a file in trouble; "ERROR" as
    // always for a statement the file refused for other reasons.
    static void report(Dialogs &dialogs, const StoreException &error);
};
