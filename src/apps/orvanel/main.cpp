#include "app/Edition.h"
#include "app/FontSubstitutions.h"
#include "mainwindow/MainWindow.h"
#include "platform/JapaneseTranslations.h"
#include "platform/UnixSignalWatcher.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(Editions::programTitle());
    FontSubstitutions::install();
    JapaneseTranslations::install(app);

    // A stop request closes the window as the user would, so the close sequence
    // saves everything; it is watched from the start and handled once the loop runs.
    UnixSignalWatcher stopSignals;

    // The running file's own name picks the edition; the install folder is beside it.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    MainWindow window(exe.fileName(), exe.absolutePath());

    const auto stop = [&window] {
        if (window.close())
            QCoreApplication::quit();
    };
    QObject::connect(&stopSignals, &UnixSignalWatcher::stopRequested, &window, stop);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, stop);

    window.show();
    return app.exec();
}
