#pragma once

#include <QHash>
#include <QString>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The main window's menu bar: every command by its object name. Commands are
// created disabled; each subsystem enables the ones it serves when it connects.
class MainActions
{
public:
    explicit MainActions(QMainWindow *window);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // The four zoom entries of the View menu, exclusive and checkable.
    QActionGroup *zoomGroup() const { return mZoomGroup; }

private:
    QHash<QString, QAction *> mActions;
    QHash<QString, QMenu *> mMenus;
    QActionGroup *mZoomGroup = nullptr;
};
