#pragma once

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
};
