#include "mainwindow/WindowPlacer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The title bar's height before the window manager has told it.
constexpr int AssumedTitleBar = 30;

// Asked of the platform window each time: the widget's own frame geometry can
// lag behind a resize that is still on its way.
QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

WindowPlacer::WindowPlacer(QWidget *window)
    : QObject(window)
    , mWindow(window)
{
    window->installEventFilter(this);
}

void WindowPlacer::restore(const WindowPlacement &placement)
{
    mPlacement = placement;
    mAwaitingFrame = frameMargins(mWindow).isNull();
    apply();
}

WindowPlacement WindowPlacer::current() const
{
    const QRect frame = mWindow->geometry().marginsAdded(frameMargins(mWindow));
    return {frame.width(), frame.height(), frame.left(), frame.top()};
}

QSize WindowPlacer::outerSize(QSize inner) const
{
    const QMargins frame = frameMargins(mWindow);
    if (frame.isNull())
        return inner + QSize(0, AssumedTitleBar);
    return inner.grownBy(frame);
}

void WindowPlacer::apply()
{
    const QMargins frame = frameMargins(mWindow);
    const WindowPlacement placed =
        mPlacement.reachable(screenAreas(), frame.top() > 0 ? frame.top() : AssumedTitleBar);
    mWindow->resize(placed.width - frame.left() - frame.right(),
                    placed.height - frame.top() - frame.bottom());
    // A shown window's move() takes the frame's corner.
    mWindow->move(placed.left, placed.top);
}

bool WindowPlacer::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is known once the window manager has framed the window, which
    // no event of the window's own announces: look at every event until then.
    if (mAwaitingFrame && watched == mWindow && event->type() != QEvent::MetaCall &&
        !frameMargins(mWindow).isNull()) {
        mAwaitingFrame = false;
        QMetaObject::invokeMethod(this, &WindowPlacer::apply, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
