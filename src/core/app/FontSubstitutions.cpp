#include "app/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace FontSubstitutions {

void install()
{
    const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")};
    const QStringList pMincho{QStringLiteral("IPAPMincho"), QStringLiteral("IPAexMincho")};
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")};
    const QStringList pGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")};
    const struct
    {
        const char *face;
        const QStringList &substitutes;
    } table[] = {
        {"ＭＳ 明朝", mincho},        {"MS Mincho", mincho},     {"ＭＳ Ｐ明朝", pMincho},
        {"MS PMincho", pMincho},      {"ＭＳ ゴシック", gothic}, {"MS Gothic", gothic},
        {"ＭＳ Ｐゴシック", pGothic}, {"MS PGothic", pGothic},   {"メイリオ", pGothic},
        {"Meiryo", pGothic},          {"Meiryo UI", pGothic},
    };
    for (const auto &entry : table)
        QFont::insertSubstitutions(QString::fromUtf8(entry.face), entry.substitutes);
}

} // namespace FontSubstitutions
