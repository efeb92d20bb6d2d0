/*
 * Sets the default locale to Japanese in Japan, then loads Qt's qtbase catalogue for that locale
 * from Qt's translations folder. QtTextGaps is installed after it.
 */
#include "platform/JapaneseTranslations.h"

#include "platform/QtTextGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool JapaneseTranslations::install(QCoreApplication &app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Parented to the application, which deletes it; a failed load deletes it here.
    auto *translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Asked before the catalogue, as translators are asked newest first.
    return QCoreApplication::installTranslator(translator) &&
           QCoreApplication::installTranslator(new QtTextGaps(&app));
}
