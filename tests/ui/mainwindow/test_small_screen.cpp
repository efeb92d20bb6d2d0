#include "app/ScriptedDialogs.h"
#include "app/WindowPlacement.h"
#include "mainwindow/MainWindow.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// What a window manager adds around the window: a title bar and thin borders.
const QSize FrameAllowance(8, 34);

// Every field and button of the tool bars and the preview's header lies wholly
// inside the window, none put away behind a tool bar's extension button.
void expectControlsInReach(const QMainWindow &window)
{
    QList<QWidget *> controls;
    for (const QToolBar *bar : window.findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && !action->isSeparator())
                controls.append(bar->widgetForAction(action));
        }
    }
    const QWidget *header = window.findChild<QWidget *>(QStringLiteral("GradPan1"));
    for (QPushButton *button : header->findChildren<QPushButton *>())
        controls.append(button);
    for (const QWidget *control : controls) {
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisible() && window.rect().contains(place))
            << control->objectName().toStdString() << " at " << place.x() << "," << place.y();
    }
}

// Each edition's window fits a 1024x768 screen beside a taskbar, frame and
// all: a placement saved on a large screen opens within the small one with
// every command in reach, and the large screen still shows one row of tools.
TEST(MainWindowOnASmallScreen, EveryEditionFitsWithItsControlsInReach)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const QRect desk = QGuiApplication::screens().at(0)->availableGeometry();
    const QRect small = QGuiApplication::screens().at(1)->availableGeometry();
    ASSERT_EQ(small.size(), QSize(1024, 738));
    for (const char *program :
         {"tamsel_xe2", "orbeni_xe2", "vindra_xe2", "draymo_xe2", "quenlo_xe2", "ferrowe_xe2"}) {
        SCOPED_TRACE(program);
        TempDataHome home;
        const QString name = QString::fromLatin1(program);
        const QString file = home.path() + QStringLiteral("/orvanel/%1/ini/%1.xml").arg(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE((WindowPlacement{1350, 755, small.left() + 5, 5}.write(file, name)));

        ScriptedDialogs dialogs;
        MainWindow window(name, QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
        EXPECT_LE(minimum.width() + FrameAllowance.width(), small.width());
        EXPECT_LE(minimum.height() + FrameAllowance.height(), small.height());
        EXPECT_TRUE(small.contains(window.frameGeometry()));
        expectControlsInReach(window);

        window.setGeometry(QRect(desk.topLeft() + QPoint(40, 40), QSize(1350, 755)));
        QApplication::processEvents();
        EXPECT_FALSE(window.toolBarBreak(window.findChild<QToolBar *>(QStringLiteral("ToolBar2"))));
        expectControlsInReach(window);
        window.close();
    }
}

} // namespace
