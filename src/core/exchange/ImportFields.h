#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The fourteen values of one row that the CSV editor hands to the import, in
// the order of the temporary file, and the rules the import applies to them.
namespace ImportFields {

enum Field
{
    Name1,
    Name2,
    ZipCode,
    Prefecture,
    City,
    Location,
    Building,
    Tel,
    Notes,
    Amount,
    Item1,
    Item2,
    Item3,
    Item4,
    Count
};

// The field's name as the user sees it ("名前1", "郵便番号", ...).
QString label(int field);

struct Area
{
    QString prefecture;
    QString city;
};

// Prefecture and city of a row where one of them holds both: "東京都千代田区"
// alone gives 東京都 and 千代田区. Both set or both empty stay as they are.
Area splitPrefecture(const QString &prefecture, const QString &city);

// The message that refuses the first value that is too long, checked in the
// import's order (prefecture, city, names, street, building, telephone,
// notes, items); nothing when the row fits. fields holds Count values.
std::optional<QString> lengthRefusal(const QStringList &fields);

// The postal code as it is stored: every "-" removed, then its first 7 characters.
QString storedZipCode(const QString &zipCode);

// What tells one person from another in the address book: the name, the
// postal code and the address (prefecture, city, street, building run
// together). Spaces, hyphens and the width of digits and letters do not
// count, so "山田　太郎" at "１－２－３" is "山田 太郎" at "1-2-3".
QString personKey(const QString &name1, const QString &name2, const QString &zipCode,
                  const QString &address);

} // namespace ImportFields
