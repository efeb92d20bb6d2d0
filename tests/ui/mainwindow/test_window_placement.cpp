/*
 * Checks that the main window's saved outer size and position come back exactly on later starts,
 * and that a saved top above the screen is pulled back onto it. startAndClose shows one window
 * with an empty install folder and returns the frame it had. Each test starts once before
 * overwriting the placement file, then starts again.
 */
#include "app/ScriptedDialogs.h"
#include "app/WindowPlacement.h"
#include "mainwindow/MainWindow.h"

#include "support/TempDataHome.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two event rounds run before the frame is read, and close() must report success.
WindowPlacement startAndClose(const QString &installFolder)
{
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("orbeni_xe2"), installFolder, &dialogs);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(window.close());
    return {frame.width(), frame.height(), frame.left(), frame.top()};
}

// The outer size and position survive close and start unchanged, start after start.
TEST(MainWindowPlacement, RoundTripsExactlyThroughFiveStarts)
{
    TempDataHome home;
    QTemporaryDir install;
    const QString file = home.path() + QStringLiteral("/orvanel/orbeni_xe2/ini/orbeni_xe2.xml");
    const WindowPlacement saved{1211, 707, 37, 23};
    startAndClose(install.path());
    ASSERT_TRUE(saved.write(file, QStringLiteral("orbeni_xe2")));
    for (int start = 1; start <= 5; ++start) {
        const WindowPlacement shown = startAndClose(install.path());
        const WindowPlacement written = WindowPlacement::read(file);
        EXPECT_EQ(std::tie(shown.width, shown.height, shown.left, shown.top),
                  std::tie(saved.width, saved.height, saved.left, saved.top))
            << "start " << start;
        EXPECT_EQ(std::tie(written.width, written.height, written.left, written.top),
                  std::tie(saved.width, saved.height, saved.left, saved.top))
            << "start " << start;
    }
}

TEST(MainWindowPlacement, TitleBarAboveTheScreenComesBackOnIt)
{
    TempDataHome home;
    QTemporaryDir install;
    const QString file = home.path() + QStringLiteral("/orvanel/orbeni_xe2/ini/orbeni_xe2.xml");
    startAndClose(install.path());
    // A top of -95 puts the title bar above the screen. Only the top is corrected, to the
    // available area's top; the left stays 37, and the corrected top is written back.
    ASSERT_TRUE((WindowPlacement{1211, 707, 37, -95}.write(file, QStringLiteral("orbeni_xe2"))));
    const WindowPlacement shown = startAndClose(install.path());
    EXPECT_EQ(shown.top, QGuiApplication::primaryScreen()->availableGeometry().top());
    EXPECT_EQ(shown.left, 37);
    EXPECT_EQ(WindowPlacement::read(file).top, shown.top);
}

} // namespace
