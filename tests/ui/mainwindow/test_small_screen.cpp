#include "app/ScriptedDialogs.h"
#include "app/WindowPlacement.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollArea>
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

// The sheet's four corners lie in the visible part of the preview.
void expectWholeSheetVisible(const QMainWindow &window)
{
    const auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
    const QWidget *sheet = scroll->widget();
    const QRect onView(sheet->mapTo(scroll->viewport(), QPoint(0, 0)), sheet->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(onView))
        << "sheet " << onView.width() << "x" << onView.height() << " at " << onView.x() << ","
        << onView.y() << " in " << scroll->viewport()->width() << "x"
        << scroll->viewport()->height();
}

class WholeSheet : public ::testing::TestWithParam<const char *>
{};

// On a 1024x768 screen one click on "全体表示" shows the whole form, and it
// stays whole when the window is made smaller.
TEST_P(WholeSheet, OneClickShowsTheWholeFormOnASmallScreen)
{
    const QRect small = QGuiApplication::screens().at(1)->availableGeometry();
    TempDataHome home;
    const QString name = QString::fromLatin1(GetParam());
    const QString file = home.path() + QStringLiteral("/orvanel/%1/ini/%1.xml").arg(name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE((WindowPlacement{1350, 755, small.left() + 5, 5}.write(file, name)));

    ScriptedDialogs dialogs;
    MainWindow window(name, QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(small.contains(window.frameGeometry()));
    window.findChild<QPushButton *>(QStringLiteral("ZoomWholeButton"))->click();
    QApplication::processEvents();
    expectWholeSheetVisible(window);
    EXPECT_TRUE(window.actions().action(QStringLiteral("ZoomWhole"))->isChecked());

    window.resize(window.width() - 120, window.height() - 100);
    QApplication::processEvents();
    expectWholeSheetVisible(window);
    window.close();
}

// On a large screen the first start opens the window so large that the whole
// form shows at the opening zoom.
TEST_P(WholeSheet, FirstStartOnALargeScreenShowsTheWholeForm)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    MainWindow window(QString::fromLatin1(GetParam()), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.screen(), QGuiApplication::screens().at(0));
    expectWholeSheetVisible(window);
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Editions10And30And60, WholeSheet,
                         ::testing::Values("tamsel_xe2", "vindra_xe2", "ferrowe_xe2"));

} // namespace
