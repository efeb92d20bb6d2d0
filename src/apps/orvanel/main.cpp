#include "app/AppFolders.h"
#include "app/Edition.h"
#include "app/FontSubstitutions.h"
#include "mainwindow/MainWindow.h"
#include "platform/JapaneseTranslations.h"
#include "platform/QtDialogs.h"
#include "platform/SingleInstance.h"
#include "platform/UnixSignalWatcher.h"
#include "text/FileOps.h"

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
    const EditionInfo &edition = Editions::detect(exe.fileName());
    SingleInstance instance(
        AppFolders::compose(exe.absolutePath(), FileOps::specialFolder(35), edition, exe.fileName())
            .work);
    if (!instance.claim()) {
        QtDialogs().messageBox(QStringLiteral("確認"),
                               QStringLiteral("%1は既に起動しています。\r\n"
                                              "起動しているウィンドウを前面に出しました。")
                                   .arg(edition.title));
        return 0;
    }
    MainWindow window(exe.fileName(), exe.absolutePath());
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });

    const auto stop = [&window] {
        if (window.close())
            QCoreApplication::quit();
    };
    QObject::connect(&stopSignals, &UnixSignalWatcher::stopRequested, &window, stop);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, stop);

    window.show();
    return app.exec();
}
