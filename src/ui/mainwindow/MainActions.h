#pragma once

#include <QHash>
#include <QString>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The main window's commands and the menus that show them. A command is a
// QAction named after it ("ActionPrint1"); where a menu entry carries a caption
// of its own ("N25" for the preview-edit command) the entry is a separate
// QAction of that name that triggers the command and follows its enabled state.
// Commands start disabled; each subsystem enables the ones it serves.
class MainActions
{
public:
    explicit MainActions(QMainWindow *window);

    // A command or menu entry by object name; nullptr when unknown.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // The destination list's context menu.
    QMenu *listPopup() const { return menu(QStringLiteral("PopupMenu1")); }
    // The zoom entries of the View menu, exclusive and checkable.
    QActionGroup *zoomGroup() const { return mZoomGroup; }

private:
    QAction *command(QMainWindow *window, const QString &name, const QString &caption);

    QHash<QString, QAction *> mActions;
    QHash<QString, QMenu *> mMenus;
    QActionGroup *mZoomGroup = nullptr;
};
