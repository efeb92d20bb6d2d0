/*
 * Keeps one table that maps the Windows Japanese face names to lists of IPA faces. install()
 * registers each entry with QFont's substitution table, and faces() gives the same names in table
 * order, so both always agree.
 */
#include "app/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace {

struct Substitution
{
    const char *face;
    QStringList substitutes;
};

const QList<Substitution> &table()
{
    // Each list names the IPA face first and the IPAex face second; the proportional Windows faces
    // get the P variants.
    static const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")};
    static const QStringList pMincho{QStringLiteral("IPAPMincho"), QStringLiteral("IPAexMincho")};
    static const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")};
    static const QStringList pGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")};
    // Built once, on the first call, and shared after that; Meiryo and Meiryo UI reuse the
    // proportional gothic list.
    static const QList<Substitution> entries{
        {"ＭＳ 明朝", mincho},        {"MS Mincho", mincho},     {"ＭＳ Ｐ明朝", pMincho},
        {"MS PMincho", pMincho},      {"ＭＳ ゴシック", gothic}, {"MS Gothic", gothic},
        {"ＭＳ Ｐゴシック", pGothic}, {"MS PGothic", pGothic},   {"メイリオ", pGothic},
        {"Meiryo", pGothic},          {"Meiryo UI", pGothic},
    };
    return entries;
}

} // namespace

namespace FontSubstitutions {

void install()
{
    // The face names are UTF-8 literals, full-width Japanese included, so they are converted with
    // fromUtf8.
    for (const Substitution &entry : table())
        QFont::insertSubstitutions(QString::fromUtf8(entry.face), entry.substitutes);
}

QStringList faces()
{
    QStringList names;
    for (const Substitution &entry : table())
        names.append(QString::fromUtf8(entry.face));
    return names;
}

} // namespace FontSubstitutions
