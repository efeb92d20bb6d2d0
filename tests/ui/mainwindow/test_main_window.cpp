/*
 * Drives the real MainWindow of each edition through start-up, closing, presentation, printing and
 * the address-book pages. ScriptedDialogs records the dialogs the window shows and answers them
 * from queued values. Most tests build a TempDataHome, a temporary install folder and the dialogs
 * before the window. They then show it and call processEvents so the queued start-up work runs.
 * Commands are reached by object name through window.actions(), and controls through findChild.
 * Closing writes placement and settings files, which a second window on the same folders reads
 * back.
 */
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/UserSettings.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "store/DbAccess.h"
#include "styleeditor/StyleEditorPage.h"
#include "text/FileOps.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"

#include "support/TempDataHome.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Parameterised on the executable name passed to MainWindow; each test gets a fresh data home, an
// empty install folder and its own scripted dialogs.
class MainWindowLifecycle : public ::testing::TestWithParam<const char *>
{
protected:
    // Runs after the fixture members exist but before the test body builds the window, so the
    // display name is already set for it.
    void SetUp() override { QApplication::setApplicationDisplayName(Editions::programTitle()); }

    TempDataHome mHome;
    // Left empty, so the window finds no postal-code database in its install path and says so at
    // start-up.
    QTemporaryDir mInstall;
    ScriptedDialogs mDialogs;
};

TEST_P(MainWindowLifecycle, StartsShowsAndClosesLeavingItsFiles)
{
    // The parameter is a plain ASCII executable name, so a Latin-1 conversion keeps it unchanged.
    const QString exe = QString::fromLatin1(GetParam());
    {
        // The inner scope destroys this window before the second one below reads the files it
        // wrote.
        MainWindow window(exe, mInstall.path(), &mDialogs);
        // Copied before the close so the file paths can still be checked afterwards.
        const AppFolders folders = window.session().folders();
        // The single-data list already holds 101 entries after construction, before the window is
        // shown.
        EXPECT_EQ(window.session().singleData.size(), 101);
        window.show();
        // Lets the work queued by show() run, so ready and the start-up message can be checked.
        QApplication::processEvents();
        EXPECT_TRUE(window.session().ready);
        EXPECT_EQ(window.windowTitle(), window.session().edition().title);
        EXPECT_TRUE(
            mDialogs.shownTexts().contains(QStringLiteral("郵便番号データベースがありません")))
            << "the empty install folder has no postal-code file";
        EXPECT_EQ(window.actions().zoomGroup()->checkedAction(), nullptr) << "zoom 110 has no entry";
        EXPECT_TRUE(window.actions().action(QStringLiteral("ActionPrint1"))->isEnabled());
        EXPECT_TRUE(window.actions().action(QStringLiteral("ActionRenzokuCsv"))->isEnabled());

        // Text typed into fixitem2 is expected back in settings item 1, as checked after the
        // close.
        window.findChild<QLineEdit *>(QStringLiteral("fixitem2"))
            ->setText(QStringLiteral("りんご"));
        // close() returns true only when the close is accepted, which is what writes the placement
        // and settings files.
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(QFileInfo::exists(folders.placementFile()))
            << folders.placementFile().toStdString();
        EXPECT_EQ(UserSettings::read(folders.settingsFile(), {}).items[1],
                  QStringLiteral("りんご"));
    }
    // Same data home and install folder as the first window, so it must start from the files that
    // window saved.
    MainWindow again(exe, mInstall.path(), &mDialogs);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.findChild<QLineEdit *>(QStringLiteral("fixitem2"))->text(),
              QStringLiteral("りんご"));
    again.close();
}

// The last name repeats vindra_xe2 with a capital letter, so that spelling also runs the whole
// lifecycle.
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowLifecycle,
                         ::testing::Values("tamsel_xe2", "orbeni_xe2", "vindra_xe2", "draymo_xe2",
                                           "quenlo_xe2", "ferrowe_xe2", "Vindra_xe2"));

// With a CSV import running, close is refused with one 確認 message; the placement is still written
// and the settings are not. Once the flag is cleared, close succeeds and writes the settings.
TEST(MainWindowClose, RefusedWhileTheCsvImportRunsButPlacementIsSaved)
{
    TempDataHome home;
    QTemporaryDir install;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("draymo_xe2"), install.path(), &dialogs);
    window.show();
    QApplication::processEvents();
    // Sets the flag straight on the session, without opening the import screen.
    window.session().csvImportRunning = true;
    // Drops the start-up messages so only what close() shows is counted.
    dialogs.clearShown();
    EXPECT_FALSE(window.close());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].heading, QStringLiteral("確認"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("CSV取込画面を先に閉じてください。"));
    EXPECT_TRUE(QFileInfo::exists(window.session().folders().placementFile()));
    // The settings file exists only after an accepted close, so its absence shows the refused
    // close stopped before saving it.
    EXPECT_FALSE(QFileInfo::exists(window.session().folders().settingsFile()));
    window.session().csvImportRunning = false;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFileInfo::exists(window.session().folders().settingsFile()));
}

} // namespace

namespace {

// The presentation reaches the real controls: captions, slots and visibility.
TEST(MainWindowPresentation, EditionControlsFollowTheTable)
{
    TempDataHome home;
    QTemporaryDir install;
    ScriptedDialogs dialogs;
    // The vindra_xe2 edition, whose table gives gbtn7 the 引換金 caption and slot 41.
    MainWindow window(QStringLiteral("vindra_xe2"), install.path(), &dialogs);
    window.show();
    QApplication::processEvents();

    const auto *gbtn7 = window.findChild<QAbstractButton *>(QStringLiteral("gbtn7"));
    EXPECT_EQ(gbtn7->text(), QStringLiteral("引換金"));
    EXPECT_EQ(StyleEditorPage::slotOf(gbtn7), 41);
    // Hidden by the presentation, not merely on a page in the background.
    EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("btn8"))->isHidden());
    // In this edition the amount field stays visible while fixitem5 and btn8 are hidden.
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("fixkingaku"))->isHidden());
    EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("fixitem5"))->isHidden());
    EXPECT_EQ(window.findChild<QMenu *>(QStringLiteral("N13"))->title(),
              QStringLiteral("お届け先リスト(&C)"));
    EXPECT_EQ(window.actions().action(QStringLiteral("N25"))->text(), QStringLiteral("送り状編集"));
    EXPECT_EQ(window.actions().action(QStringLiteral("ActionPreviewEdit"))->text(),
              QStringLiteral("選択中のお届け先を送り状編集"));
    // Actions report isVisible() from their own flag, so N22 and Bevel3 are hidden by the
    // presentation itself.
    EXPECT_FALSE(window.actions().action(QStringLiteral("N22"))->isVisible());
    EXPECT_FALSE(window.findChild<QAction *>(QStringLiteral("Bevel3"))->isVisible());
    const auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("お届け先リスト"));
    window.close();
}

// Every edition's header shows its picture, also the two whose picture goes to
// the hidden payment-slip control.
TEST(MainWindowPresentation, TheHeaderShowsTheEditionsPicture)
{
    // Pairs each executable with the object name of its picture label; the names differ in
    // capitalisation and are used as given.
    const struct
    {
        const char *exe;
        const char *control;
    } cases[] = {{"tamsel_xe2", "imageTamsel"}, {"orbeni_xe2", "ImageOrbeni"},
                 {"vindra_xe2", "ImageVindra"}, {"draymo_xe2", "ImageDraymo"},
                 {"quenlo_xe2", "ImageQuenlo"}, {"ferrowe_xe2", "ImageFerrowe"}};
    for (const auto &c : cases) {
        // Tags any failure inside the loop with the edition being checked.
        SCOPED_TRACE(c.exe);
        // A fresh data home and dialogs each pass, destroyed with the window at the end of the
        // iteration.
        TempDataHome home;
        ScriptedDialogs dialogs;
        // Uses the distribution folder from the build rather than an empty temporary one, and
        // never shows the window.
        MainWindow window(QString::fromLatin1(c.exe), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
        const auto *picture = window.findChild<QLabel *>(QString::fromLatin1(c.control));
        ASSERT_NE(picture, nullptr);
        // isHidden() is checked rather than isVisible(), since a label in a window never shown is
        // not visible but can still be hidden or not.
        EXPECT_FALSE(picture->isHidden());
        EXPECT_FALSE(picture->pixmap().isNull());
    }
}

// A payment slip's list is one of payers: the buttons under it say so, as the
// menu commands they repeat do.
TEST(MainWindowPresentation, ListButtonsCarryTheEditionsCommandWording)
{
    TempDataHome home;
    QTemporaryDir install;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("tamsel_xe2"), install.path(), &dialogs);
    window.show();
    QApplication::processEvents();
    // Looks a push button up by object name and returns its caption.
    const auto caption = [&](const char *name) {
        return window.findChild<QPushButton *>(QLatin1String(name))->text();
    };
    EXPECT_EQ(caption("Button42"), QStringLiteral("ご依頼人を新規登録"));
    EXPECT_EQ(caption("Button44"), QStringLiteral("選択中のご依頼人を修正"));
    window.close();
}

} // namespace

namespace {

TEST(MainWindowPrint, CancelledSetUpPrintsNothingAndKeepsNoPrinterFile)
{
    TempDataHome home;
    QTemporaryDir install;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("draymo_xe2"), install.path(), &dialogs);
    // All LineCount fields start empty; only name, zip and both address lines are filled, enough
    // for the pre-print check to pass.
    QStringList waybill(SingleDataLine::LineCount);
    // A whole label, which the check before a print passes.
    waybill[SingleDataLine::Name] = QStringLiteral("山田太郎");
    waybill[SingleDataLine::Zip] = QStringLiteral("1000005");
    waybill[SingleDataLine::Address1] = QStringLiteral("東京都千代田区");
    waybill[SingleDataLine::Address2] = QStringLiteral("丸の内1-1");
    // Written before the window is shown, so the label is on disk when start-up runs.
    ASSERT_TRUE(SingleDataFile::write(window.session().folders().singleDataFile(), waybill));
    window.show();
    QApplication::processEvents();
    dialogs.clearShown();
    // The single queued answer, false, cancels the printer set-up that ActionPrint1 opens.
    dialogs.queueAnswer(false);
    window.actions().action(QStringLiteral("ActionPrint1"))->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, QStringLiteral("printer"));
    // Cancelling writes no printer settings file.
    EXPECT_FALSE(QFileInfo::exists(window.session().folders().printerSettingsFile()));

    dialogs.clearShown();
    // Nothing is ticked in the list, so the batch print only shows the message asking for a tick.
    window.actions().action(QStringLiteral("ActionPrint2"))->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("お届け先リストで印刷したいデータにチェックを入れてください"));
    window.close();
}

} // namespace

namespace {

// Opening the list page composes its first destination onto the shipped form;
// F8 shows the history of printed labels.
TEST(MainWindowAddressBook, ListPageComposesTheSelectedDestination)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    MainWindow window(QStringLiteral("draymo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
    window.show();
    QApplication::processEvents();
    // Bound through ? placeholders, so the apostrophe in O'Hara needs no quoting; dbExec returns
    // the number of rows it inserted.
    ASSERT_EQ(dbExec(dialogs, window.session().folders().addressDbPath(),
                     QStringLiteral("INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,"
                                    "building,tel) VALUES(?,?,?,?,?,?,?,?)"),
                     {QStringLiteral("O'Hara"), QStringLiteral("様"), QStringLiteral("1000005"),
                      QStringLiteral("東京都"), QStringLiteral("千代田区"),
                      QStringLiteral("丸の内1-1"), QString(), QStringLiteral("03-1234-5678")}),
              1);

    const auto *senders = window.findChild<QTreeWidget *>(QStringLiteral("ListView2"));
    ASSERT_NE(senders, nullptr);
    // Four senders are listed before any is added.
    EXPECT_EQ(senders->topLevelItemCount(), 4);
    EXPECT_TRUE(window.session().styleLines.join(u'\n').contains(QStringLiteral("会社名1")))
        << "the first sender is composed at start-up";

    // Bringing tab 2 to the front composes the first destination; processEvents lets that run
    // before the session is read.
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(window.session().singleData.join(u'\n').contains(QStringLiteral("O'Hara")));
    EXPECT_TRUE(window.session().styleLines.join(u'\n').contains(QStringLiteral("O'Hara")));

    window.actions().action(QStringLiteral("ActionSofu"))->trigger();
    // ActionSofu brings the right-hand tab widget to its history page, index 2.
    EXPECT_EQ(window.findChild<QTabWidget *>(QStringLiteral("PageControl2"))->currentIndex(), 2);
    window.close();
}

} // namespace

namespace {

// Shared window on the draymo_xe2 edition with helpers that add rows to its databases and count
// the rows its views show.
class MainWindowDestinations : public ::testing::Test
{
protected:
    // Shows the window, which was already built by its member initializer.
    void SetUp() override
    {
        mWindow.show();
        QApplication::processEvents();
    }

    void addDestination(const QString &name)
    {
        // ASSERT_EQ in a void helper returns only from the helper, not from the test that called
        // it.
        ASSERT_EQ(dbExec(mDialogs, mWindow.session().folders().addressDbPath(),
                         QStringLiteral("INSERT INTO address(NAMAE1) VALUES(?)"), {name}),
                  1);
    }
    void addHistoryRow()
    {
        // A row of kind 40 in the members database's sender table, which the history grid lists.
        ASSERT_EQ(dbExec(mDialogs, mWindow.session().folders().membersDbPath(),
                         QStringLiteral("INSERT INTO sender(kind,namae1) VALUES(40,'山田')")),
                  1);
    }
    int listed() const
    {
        return mWindow.findChild<QTreeView *>(QStringLiteral("ListView1"))->model()->rowCount();
    }
    int historyRows() const
    {
        return mWindow.findChild<QTableView *>(QStringLiteral("rirekiGrid"))->model()->rowCount();
    }
    QAction *action(const char *name) const
    {
        return mWindow.actions().action(QString::fromLatin1(name));
    }

    TempDataHome mHome;
    QTemporaryDir mInstall;
    ScriptedDialogs mDialogs;
    // Declared last because members are built in declaration order, so mInstall and mDialogs exist
    // when this initializer uses them.
    MainWindow mWindow{QStringLiteral("draymo_xe2"), mInstall.path(), &mDialogs};
};

TEST_F(MainWindowDestinations, F6AndF8ReadAgainWhenTheirPageIsAlreadyInFront)
{
    addDestination(QStringLiteral("一人目"));
    // N27 is triggered again after a second insert to show it reads the address book even when its
    // page is already in front: 1 row, then 2.
    action("N27")->trigger();
    EXPECT_EQ(listed(), 1);
    addDestination(QStringLiteral("二人目"));
    action("N27")->trigger();
    EXPECT_EQ(listed(), 2);

    addHistoryRow();
    action("ActionSofu")->trigger();
    // The history count is taken as a baseline because the grid may already hold rows; one more
    // insert must give exactly one more.
    const int before = historyRows();
    addHistoryRow();
    action("ActionSofu")->trigger();
    EXPECT_EQ(historyRows(), before + 1);

    // The right-hand destination page reads the address book when it comes to the front.
    addDestination(QStringLiteral("三人目"));
    auto *right = mWindow.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    // Bringing page 1 to the front re-reads the address book, so both ListView1 and atesakiGrid
    // show 3 rows.
    right->setCurrentIndex(1);
    EXPECT_EQ(listed(), 3);
    EXPECT_EQ(mWindow.findChild<QTableView *>(QStringLiteral("atesakiGrid"))->model()->rowCount(),
              3);
    mWindow.close();
}

TEST_F(MainWindowDestinations, CommandsOpenTheDestinationDialogAndTheListsMenuIsComplete)
{
    QStringList entries;
    // Separators become "-" so the whole popup layout compares as one list.
    for (const QAction *entry : mWindow.actions().listPopup()->actions())
        entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(entries,
              (QStringList{"すべて選択", "すべて解除", "-", "お届け先を新規登録",
                           "選択中のお届け先を修正", "チェックを入れたお届け先の品名を入れ替える",
                           "チェックを入れたお届け先を削除"}));
    for (const char *name : {"ActionNewAtesaki", "ActionAtesakiEdit", "Actionitemchange"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    QString mode;
    // The zero-time timer fires in the event loop the dialog runs while trigger() has not
    // returned; it reads the caption, then rejects so trigger() can return.
    QTimer::singleShot(0, &mWindow, [&] {
        auto *dialog = mWindow.findChild<QDialog *>(QStringLiteral("fcustomerEdit"));
        mode = dialog->isVisible() ? dialog->findChild<QLabel *>(QStringLiteral("Label4"))->text()
                                   : QString();
        dialog->reject();
    });
    action("ActionNewAtesaki")->trigger();
    EXPECT_EQ(mode, QStringLiteral("お届け先編集"));

    // The history button lives on the preview page, beside the sender filter's name.
    auto *preview = mWindow.findChild<QWidget *>(QStringLiteral("TabPreview"));
    EXPECT_NE(preview->findChild<QPushButton *>(QStringLiteral("Button45")), nullptr);
    EXPECT_NE(preview->findChild<QLabel *>(QStringLiteral("key1")), nullptr);
    // Button5 is no longer on TabSheet1 now that the history button sits on the preview page.
    EXPECT_EQ(mWindow.findChild<QWidget *>(QStringLiteral("TabSheet1"))
                  ->findChild<QPushButton *>(QStringLiteral("Button5")),
              nullptr);
    mWindow.close();
}

} // namespace
