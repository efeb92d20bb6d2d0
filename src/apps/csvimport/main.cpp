#include "app/FontSubstitutions.h"
#include "csvimport/CsvImportWindow.h"
#include "platform/JapaneseTranslations.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QTextStream>

// The CSV editor the main program starts with one argument, its work folder's
// conf folder, the edition and a comma each ("…/conf,30,"). A CSV file given
// as a second argument is opened at once.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("CSV取込"));
    FontSubstitutions::install();
    JapaneseTranslations::install(app);
    const QStringList arguments = app.arguments();
    // The edition is the last value, so a comma inside the folder does no harm.
    QString argument = arguments.value(1);
    const bool endsInComma = argument.endsWith(u',');
    argument.chop(1);
    const qsizetype comma = argument.lastIndexOf(u',');
    bool isNumber = false;
    const int edition = argument.mid(comma + 1).toInt(&isNumber);
    const QString confFolder = argument.left(comma);
    if (!endsInComma || comma <= 0 || !isNumber) {
        QTextStream(stderr) << "usage: csv_importXe2 CONF_FOLDER,EDITION, [FILE.csv]\n";
        return 2;
    }
    QtDialogs dialogs;
    CsvImportWindow window(confFolder, edition, dialogs);
    dialogs.setOwner(&window);
    window.show();
    if (arguments.size() > 2)
        window.openFile(arguments[2]);
    return app.exec();
}
