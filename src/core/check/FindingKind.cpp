/*
 * A single table pairs each kind with its command-line word and its window title. all, word,
 * fromWord and title all read this table, so a new kind needs only a new row. all() returns the
 * kinds in table order.
 */
#include "check/FindingKind.h"

namespace {

struct KindNames
{
    FindingKind kind;
    const char *word;
    const char16_t *title;
};

constexpr KindNames Names[] = {
    {FindingKind::Overflow, "overflow", u"文字あふれ"},
    {FindingKind::ZipCode, "zipcode", u"郵便番号"},
    {FindingKind::Prefecture, "prefecture", u"住所と郵便番号"},
    {FindingKind::Tel, "tel", u"電話番号"},
    {FindingKind::Missing, "missing", u"未入力"},
    {FindingKind::Duplicate, "duplicate", u"二重送付"},
};

const KindNames &namesOf(FindingKind kind)
{
    for (const KindNames &names : Names) {
        if (names.kind == kind)
            return names;
    }
    // A kind missing from the table falls back to the first row's names.
    return Names[0];
}

} // namespace

namespace FindingKinds {

const QList<FindingKind> &all()
{
    // Built once, on the first call, in table order.
    static const QList<FindingKind> kinds = [] {
        QList<FindingKind> list;
        for (const KindNames &names : Names)
            list.append(names.kind);
        return list;
    }();
    return kinds;
}

QString word(FindingKind kind)
{
    return QString::fromLatin1(namesOf(kind).word);
}

std::optional<FindingKind> fromWord(const QString &word)
{
    for (const KindNames &names : Names) {
        // The match is exact and case-sensitive: "Overflow" gives nothing.
        if (word == QLatin1String(names.word))
            return names.kind;
    }
    return std::nullopt;
}

QString title(FindingKind kind)
{
    return QString::fromUtf16(namesOf(kind).title);
}

} // namespace FindingKinds
