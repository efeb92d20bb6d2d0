/*
 * Checks that ProgressWindow stays hidden for work that finishes quickly. Once work has run for
 * longer, it shows its task with a done/total count and puts the step's detail into the owner's
 * title. After 中止 is clicked, advance returns false, and destroying the window gives the owner
 * back its title.
 */
#include "platform/ProgressWindow.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr const char *Task = "印刷データを作成しています…";

TEST(ProgressWindow, ShortWorkShowsNothing)
{
    QWidget owner;
    ProgressWindow progress(&owner);
    progress.start(QString::fromUtf8(Task), 1000);
    for (int done = 1; done <= 1000; ++done)
        ASSERT_TRUE(progress.advance(done));
    EXPECT_FALSE(progress.dialog()->isVisible());
}

TEST(ProgressWindow, LongWorkShowsItsCountAndStopsWhenAsked)
{
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("送り状印刷ソフト"));
    owner.show();
    auto progress = std::make_unique<ProgressWindow>(&owner);
    progress->start(QString::fromUtf8(Task), 1000);
    // The work runs past half a second before its 123rd step.
    for (int done = 1; done < 123; ++done)
        ASSERT_TRUE(progress->advance(done));
    // Crosses the half-second mark, so the next advance brings the dialog up.
    QThread::msleep(600);
    ASSERT_TRUE(progress->advance(123, QStringLiteral("東京都千代田区丸の内")));

    QProgressDialog *dialog = progress->dialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>()->text(),
              QString::fromUtf8(Task) + QStringLiteral(" 123 / 1000"));
    EXPECT_EQ(dialog->value(), 123);
    EXPECT_EQ(owner.windowTitle(), QStringLiteral("東京都千代田区丸の内"));
    QPushButton *stop = dialog->findChild<QPushButton *>();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text(), QStringLiteral("中止"));

    stop->click();
    // The stop is seen on the very next advance, which returns false.
    EXPECT_FALSE(progress->advance(124)) << "seen at once, between two repaints";
    progress.reset();
    EXPECT_EQ(owner.windowTitle(), QStringLiteral("送り状印刷ソフト"));
}

} // namespace
