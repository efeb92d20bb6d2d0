/*
 * Lists the Windows face names first, each only when one of its substitutes is installed, then
 * every scalable, non-private installed family.
 */
#include "app/PrinterFonts.h"

#include "app/FontSubstitutions.h"

#include <QFontDatabase>

namespace PrinterFonts {

QStringList families()
{
    QStringList names;
    for (const QString &face : FontSubstitutions::faces()) {
        // QFont::substitutes gives nothing for a face before install() has run, so then no Windows
        // face is listed.
        for (const QString &substitute : QFont::substitutes(face)) {
            if (QFontDatabase::hasFamily(substitute)) {
                names.append(face);
                // One installed substitute is enough, and break keeps the face from being listed
                // twice.
                break;
            }
        }
    }
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            names.append(family);
    }
    return names;
}

} // namespace PrinterFonts
