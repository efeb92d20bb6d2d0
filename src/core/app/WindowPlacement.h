#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The main window's outer size and position, kept in a small XML file.
struct WindowPlacement
{
    int width = 1350;
    int height = 755;
    int left = 5;
    int top = 5;

    // A missing or malformed file, and each missing or non-numeric value,
    // gives the defaults above.
    static WindowPlacement read(const QString &path);
    // rootName is the executable's file name without extension.
    bool write(const QString &path, const QString &rootName) const;

    // The same placement, moved only as far as needed for the title bar to be
    // reachable on one of the screens (their available areas, primary first):
    // its whole height and a grip of at least MinTitleGrip pixels on one screen.
    // A file written on a desktop with other screens must not hide the window.
    // A window larger than the screen that shows most of it is made no larger
    // than that screen and put wholly on it: a file written on a large screen
    // must not leave part of the window out of reach on a small one.
    WindowPlacement reachable(const QList<QRect> &screens, int titleBarHeight) const;

    static constexpr int MinTitleGrip = 48;
};
