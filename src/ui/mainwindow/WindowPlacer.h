#pragma once

#include "app/WindowPlacement.h"

#include <QObject>

class QWidget;

// Puts a top-level window at a saved outer placement and reads it back.
// A window manager reports the frame only some time after the window is
// mapped; until then the outer size and position cannot be set exactly, so
// the placement is applied again, once, when the frame first shows up. On a
// display without frames the first placement is already exact.
class WindowPlacer : public QObject
{
public:
    explicit WindowPlacer(QWidget *window);

    void restore(const WindowPlacement &placement);
    // The window's outer size and position as they are now.
    WindowPlacement current() const;
    // The outer size of a window whose inside is the given size, with a
    // title bar of the usual height while the frame is not known yet.
    QSize outerSize(QSize inner) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWidget *mWindow;
    WindowPlacement mPlacement;
    bool mAwaitingFrame = false;
};
