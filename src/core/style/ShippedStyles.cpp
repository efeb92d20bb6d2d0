/*
 * Puts back the installed form layouts: it deletes the remembered printer-settings file, then
 * copies the install folder's style files into the work style folder if that folder exists.
 */
#include "style/ShippedStyles.h"

#include "app/AppFolders.h"
#include "text/FileOps.h"

#include <QFileInfo>

namespace ShippedStyles {

void restore(const AppFolders &folders)
{
    const QFileInfo printerSettings(folders.printerSettingsFile());
    FileOps::deleteFiles(printerSettings.path(), printerSettings.fileName());
    if (QFileInfo(folders.styleFolder()).isDir())
        FileOps::copyFiles(folders.install + QStringLiteral("/style/*"), folders.styleFolder());
}

} // namespace ShippedStyles
