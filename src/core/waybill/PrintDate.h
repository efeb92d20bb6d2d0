#pragma once

#include <QDate>

// The print date chosen in the main window, and its "印刷しない" box.
struct PrintDate
{
    QDate date;
    bool suppressed = false; // the date prints nowhere; the history records today
};
