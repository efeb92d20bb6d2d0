/*
 * Builds Qt mouse and key events and delivers them synchronously with QApplication::sendEvent, so
 * the receiving handler has run before each helper returns. The mouse helpers aim at the centre of
 * an index's cell and send to the view's viewport. The key helpers send to the widget they are
 * given.
 */
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

// Mouse and key input for widget tests, sent as the window system would send it.

inline void sendMouse(QAbstractItemView *view, QEvent::Type type, const QModelIndex &index,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = view->viewport();
    // visualRect is in viewport coordinates, which is why the event goes to the viewport and not
    // to the view itself.
    const QPointF position = view->visualRect(index).center();
    // During a press or a double-click the left button counts as held; in the release that
    // follows, no button is.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, position, viewport->mapToGlobal(position), Qt::LeftButton, held,
                      modifiers);
    QApplication::sendEvent(viewport, &event);
}

inline void clickIndex(QAbstractItemView *view, const QModelIndex &index,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(view, QEvent::MouseButtonPress, index, modifiers);
    sendMouse(view, QEvent::MouseButtonRelease, index, modifiers);
}

inline void doubleClickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    clickIndex(view, index);
    // Press, release, double-click, release is the sequence a window system delivers for a
    // double-click; a view that looks only for the double-click event still sees the click before
    // it.
    sendMouse(view, QEvent::MouseButtonDblClick, index);
    sendMouse(view, QEvent::MouseButtonRelease, index);
}

inline void pressKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Types the text into the widget one character at a time, as the keyboard would.
inline void typeText(QWidget *widget, const QString &text)
{
    widget->setFocus();
    for (const QChar c : text) {
        // Key code 0 with the character as the event's text makes a line edit insert that text; no
        // release is sent, since the text is taken on the press.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
