#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "preview/PreviewPane.h"

#include "support/TempDataHome.h"

#include <QAbstractItemModel>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QStringList headings(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts.append(model->headerData(column, Qt::Horizontal).toString());
    return texts;
}

// What the user sees around the pages: the style file in the status bar, tool
// tips after 600 ms, grids with headings, no record numbers in the sender dialog.
TEST(MainWindowPolish, StatusBarTipsHeadingsAndTheSenderDialog)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("tamsel_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("stylePathPanel"))->text(),
              window.session().folders().styleFolder() + QStringLiteral("/払込取扱票.sle"));
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 600);

    const auto *zipGrid = window.findChild<QDialog *>(QStringLiteral("ZipGuideDialog"))
                              ->findChild<QTableView *>(QStringLiteral("StringGrid1"));
    EXPECT_EQ(headings(zipGrid->model()),
              (QStringList{"郵便番号", "都道府県", "市区町村", "町域"}));
    const auto *phraseGrid = window.findChild<QDialog *>(QStringLiteral("PhraseListDialog"))
                                 ->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    EXPECT_EQ(headings(phraseGrid->model()), (QStringList{"ID", "登録文字列"}));

    // Edition 10's sender dialog: the account number's three parts joined by
    // "-", nothing between the caption and the first part, and the ID unseen.
    auto *senders = window.findChild<QTreeWidget *>(QStringLiteral("ListView2"));
    senders->setCurrentItem(senders->topLevelItem(2));
    QStringList shownTexts;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<QDialog *>(QStringLiteral("fsenderEdit"));
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisibleTo(dialog))
                shownTexts.append(label->text());
        dialog->reject();
    });
    window.findChild<QPushButton *>(QStringLiteral("Button43"))->click();
    EXPECT_FALSE(shownTexts.contains(QStringLiteral("3"))) << shownTexts.join(u' ').toStdString();
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("口座番号")));
    EXPECT_EQ(shownTexts.count(QStringLiteral("-")), 2) << "only between the three parts";
    window.close();
}

void dragSplitterHandle(QSplitter *splitter, qreal dx)
{
    QWidget *handle = splitter->handle(1);
    const QPointF grip = QRectF(handle->rect()).center();
    const QPointF to = grip + QPointF(dx, 0);
    QMouseEvent press(QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
}

// Dragging the splitter far to either side leaves both sides at their minimum
// width; neither the pages nor the preview vanish.
TEST(MainWindowPolish, SplitterStopsAtEitherSidesMinimumWidth)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("draymo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("Splitter1"));
    ASSERT_NE(splitter, nullptr);
    auto *left = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    ASSERT_EQ(splitter->widget(0), left);
    ASSERT_GT(splitter->sizes().first(), left->minimumWidth());

    dragSplitterHandle(splitter, -2000);
    EXPECT_EQ(splitter->sizes().first(), left->minimumWidth());
    EXPECT_TRUE(left->isVisible());

    // Dragged far to the right, the preview keeps a usable width too.
    dragSplitterHandle(splitter, 4000);
    auto *right = window.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    ASSERT_EQ(splitter->widget(1), right);
    EXPECT_GE(splitter->sizes().last(), 200);
    EXPECT_TRUE(right->isVisible());
    window.close();
}

// The ticked zoom entry of the View menu is always the zoom shown: none at
// the opening zoom of 110 %, which no entry names.
TEST(MainWindowPolish, TheTickedZoomEntryIsTheZoomShown)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("draymo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.show();
    QApplication::processEvents();
    const QActionGroup *entries = window.actions().zoomGroup();
    auto *preview = window.findChild<PreviewPane *>();
    EXPECT_EQ(preview->zoom(), 110);
    EXPECT_EQ(entries->checkedAction(), nullptr);

    const struct
    {
        const char *button; // on the preview page, or nullptr for the menu entry
        const char *entry;
        int zoom;
    } steps[] = {{"GradBtn3", "Zoom150", 150}, {nullptr, "Zoom100", 100},
                 {"GradBtn2", "Zoom120", 120}, {nullptr, "Zoom75", 75}};
    for (const auto &step : steps) {
        if (step.button)
            window.findChild<QPushButton *>(QString::fromLatin1(step.button))->click();
        else
            window.actions().action(QString::fromLatin1(step.entry))->trigger();
        EXPECT_EQ(preview->zoom(), step.zoom);
        ASSERT_NE(entries->checkedAction(), nullptr) << step.entry;
        EXPECT_EQ(entries->checkedAction()->objectName(), QString::fromLatin1(step.entry));
    }
    window.close();
}

} // namespace
