#pragma once

class QCoreApplication;

namespace JapaneseTranslations {

// Makes Qt's own texts Japanese whatever the machine's locale: the standard
// buttons, print and file dialogs, input boxes and the calendar, with the few
// file-dialog texts the catalogue lacks (QtTextGaps). Returns false when Qt's
// Japanese translation file is not installed.
bool install(QCoreApplication &app);

} // namespace JapaneseTranslations
