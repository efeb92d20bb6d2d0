/*
 * Applies an edition's presentation data to a main window by looking up the window's descendants
 * by object name. A caption lands on whatever the named object turns out to be: an action, menu,
 * group box, button, label or tab page. Visibility of a widget on a tool bar goes through its
 * tool-bar action. Pictures and the icon are read from the "images" subfolder of the install
 * folder. The steps run in a fixed order, so a visibility entry can override the showing done by
 * the picture step, and a data button's own visibility is set last.
 */
#include "mainwindow/PresentationApplier.h"

#include "app/EditionPresentation.h"
#include "styleeditor/StyleEditorPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Returns the nearest ancestor tab widget only when the page is one of that widget's own pages.
// The search stops at the first tab widget it meets, so a widget nested inside a page gets nullptr
// instead of a tab further out.
QTabWidget *tabWidgetOf(QWidget *page)
{
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent))
            return tabs->indexOf(page) >= 0 ? tabs : nullptr;
    }
    return nullptr;
}

void setCaption(QObject *object, const QString &text)
{
    // QMenu and QGroupBox are widgets too, so they must be tested before the plain QWidget
    // fallback. Any other widget takes a caption only as a tab page, and a non-widget object is
    // left alone.
    if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    else if (auto *page = qobject_cast<QWidget *>(object)) {
        if (QTabWidget *tabs = tabWidgetOf(page))
            tabs->setTabText(tabs->indexOf(page), text);
    }
}

// A widget placed on a tool bar is shown and hidden through its tool-bar action.
void setShown(QObject *object, bool shown)
{
    if (auto *action = qobject_cast<QAction *>(object)) {
        action->setVisible(shown);
        return;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return;
    // For a tool-bar widget, every action whose widget it is gets the new visibility.
    if (auto *bar = qobject_cast<QToolBar *>(widget->parentWidget())) {
        for (QAction *action : bar->actions()) {
            if (bar->widgetForAction(action) == widget)
                action->setVisible(shown);
        }
        return;
    }
    widget->setVisible(shown);
}

// findChildren searches recursively, so every descendant with that name is visited, and there may
// be several.
template <typename Apply> void forEachNamed(QMainWindow *window, const QString &name, Apply apply)
{
    for (QObject *object : window->findChildren<QObject *>(name))
        apply(object);
}

} // namespace

namespace PresentationApplier {

void apply(QMainWindow *window, const EditionPresentation &p, const QString &installFolder)
{
    const QString images = installFolder + QStringLiteral("/images/");
    if (!p.title.isEmpty())
        QApplication::setApplicationDisplayName(p.title);
    // When the icon file is missing, the current window icon stays.
    if (!p.iconFile.isEmpty() && QFileInfo::exists(images + p.iconFile))
        QApplication::setWindowIcon(QIcon(images + p.iconFile));
    if (!p.pictureControl.isEmpty()) {
        // A missing or unnamed picture file gives a null pixmap, which clears the picture control.
        const QPixmap pixmap(images + p.pictureFile);
        if (auto *picture = window->findChild<QLabel *>(p.pictureControl))
            picture->setPixmap(pixmap);
        // Where the picture goes to a hidden control (editions 20 and 30), the
        // shown one has no picture of its own to show but the edition's.
        if (auto *shown = window->findChild<QLabel *>(p.shownControl);
            shown && shown->pixmap().isNull())
            shown->setPixmap(pixmap);
        // This runs before the visibility list, so a visibility entry with the same name decides
        // in the end.
        forEachNamed(window, p.shownControl, [](QObject *o) { setShown(o, true); });
    }
    for (const EditionPresentation::Caption &caption : p.captions)
        forEachNamed(window, caption.component, [&](QObject *o) { setCaption(o, caption.text); });
    for (const EditionPresentation::Visibility &entry : p.visibility)
        forEachNamed(window, entry.component, [&](QObject *o) { setShown(o, entry.shown); });
    // findChild takes only the first checkbox with the name, unlike the captions and visibility,
    // which reach every match.
    for (const QString &name : p.unticked) {
        if (auto *box = window->findChild<QCheckBox *>(name))
            box->setChecked(false);
    }
    for (const EditionPresentation::DataButton &data : p.dataButtons) {
        if (auto *button = window->findChild<QAbstractButton *>(data.component)) {
            // The caption changes only for a shown button, but the slot is set either way.
            if (data.shown)
                button->setText(data.caption);
            StyleEditorPage::setSlot(button, data.slot);
            button->setVisible(data.shown);
        }
    }
}

} // namespace PresentationApplier
