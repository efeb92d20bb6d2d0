/*
 * Tests the help menu, the about box and the helpers that build their addresses and version lines.
 * Each window gets scripted dialogs and a scripted shell, which record the messages and the open
 * or explore requests instead of showing or launching anything. The per-edition test triggers
 * every help command and compares the shell's recorded requests in order. The failing-shell test
 * checks that each target that cannot be opened becomes a message. Modal boxes are driven by a
 * zero-delay timer queued just before the action that opens them, so its callback runs once the
 * box is up.
 */
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/ScriptedShell.h"
#include "app/VendorPages.h"
#include "app/VersionBlock.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"

#include "support/TempDataHome.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One row per edition; the helpFolder must match the folder under the install's help directory
// that the edition's offline help opens.
struct HelpCase
{
    const char *exe;
    const char *helpFolder; // the installed help page's folder
    bool onlineHelp;        // false: the site has no page for the edition
};

// Members are rebuilt for every case, so each edition starts with a fresh data home and empty
// dialog and shell records.
class HelpCommandsPerEdition : public ::testing::TestWithParam<HelpCase>
{
protected:
    // Set before any window is built, so windows created in the test use this display name.
    void SetUp() override { QApplication::setApplicationDisplayName(Editions::programTitle()); }

    TempDataHome mHome;
    ScriptedDialogs mDialogs;
    ScriptedShell mShell;
};

// Every help-menu command goes to the desktop through the shell; the edition
// without a page on the site has its online help greyed, and opens nothing by it.
TEST_P(HelpCommandsPerEdition, OpenTheEditionsPagesAndTheFolders)
{
    const HelpCase &c = GetParam();
    const QString install = QStringLiteral(ORVANEL_DIST_DIR);
    MainWindow window(QString::fromLatin1(c.exe), install, &mDialogs, &mShell);
    // Returns whether the action was enabled. Triggering a disabled QAction does nothing, so a
    // greyed online help adds no request.
    const auto trigger = [&](const char *name) {
        QAction *action = window.actions().action(QString::fromLatin1(name));
        action->trigger();
        return action->isEnabled();
    };
    const QString offline =
        install + QStringLiteral("/help/%1/index.html").arg(QString::fromLatin1(c.helpFolder));
    // Without the installed page, the expected open paths below would name a file that is not
    // there.
    ASSERT_TRUE(QFileInfo::exists(offline));

    EXPECT_EQ(trigger("ActionHelp"), c.onlineHelp);
    EXPECT_TRUE(trigger("ActionHelpoffline"));
    EXPECT_TRUE(trigger("ActionProgrmDir"));
    EXPECT_TRUE(trigger("ActionWorkdir"));
    QStringList expected;
    // This build names no vendor site, so online help is the installed page too.
    if (c.onlineHelp)
        expected << QStringLiteral("open ") + offline;
    expected << QStringLiteral("open ") + offline << QStringLiteral("explore ") + install
             << QStringLiteral("explore ") + window.session().folders().work;
    EXPECT_EQ(mShell.requests(), expected);
    // The scripted dialogs record every message, so an empty list means no command warned or
    // failed in that edition.
    EXPECT_TRUE(mDialogs.shown().isEmpty()) << "no message in any edition";

    // F1 is the online help.
    EXPECT_EQ(window.actions().action(QStringLiteral("ActionHelp"))->shortcut(),
              QKeySequence(Qt::Key_F1));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, HelpCommandsPerEdition,
    ::testing::Values(HelpCase{"tamsel_xe2", "tamsel", true},
                      HelpCase{"orbeni_xe2", "orbeni", true},
                      HelpCase{"vindra_xe2", "vindra", true},
                      HelpCase{"draymo_xe2", "draymo", true},
                      HelpCase{"quenlo_xe2", "quenlo", true},
                      HelpCase{"ferrowe_xe2", "ferrowe", false}));

// A desktop without a browser or file manager: the command, or the about
// box's link, says what it could not open instead of doing nothing.
TEST(HelpCommands, WhatTheDesktopCannotOpenIsNamedInAMessage)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    ScriptedShell shell;
    // Every shell request now fails, but it is still recorded; each of the three commands below
    // should yield exactly one message.
    shell.setOpensNothing(true);
    QApplication::setApplicationDisplayName(Editions::programTitle());
    MainWindow window(QStringLiteral("tamsel_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs,
                      &shell);
    // Drops any messages from building the window, so the indices below count only the three
    // commands.
    dialogs.clearShown();
    window.actions().action(QStringLiteral("ActionHelpoffline"))->trigger();
    window.actions().action(QStringLiteral("ActionWorkdir"))->trigger();
    auto *about = window.findChild<QDialog *>(QStringLiteral("FversionInfo"));
    ASSERT_NE(about, nullptr);
    // Queued before ActionRelease opens the box. An empty link is enough because the product guide
    // resolves to the installed page, not to the link text.
    QTimer::singleShot(0, about, [about] {
        // The product guide is the installed help page while the build names no site.
        emit about->findChild<QLabel *>(QStringLiteral("productLink"))->linkActivated(QString());
        about->accept();
    });
    window.actions().action(QStringLiteral("ActionRelease"))->trigger();
    // Messages arrive in trigger order: offline help, work folder, then the about box's product
    // link.
    ASSERT_EQ(dialogs.shown().size(), 3);
    const QString cannot =
        QStringLiteral("開くためのプログラムが見つからないため、次の場所を開けませんでした。\r\n");
    EXPECT_EQ(dialogs.shown()[0].heading, QStringLiteral("確認"));
    EXPECT_EQ(dialogs.shown()[0].text,
              cannot + QStringLiteral(ORVANEL_DIST_DIR "/help/tamsel/index.html"));
    EXPECT_EQ(dialogs.shown()[1].text, cannot + window.session().folders().work);
    EXPECT_EQ(dialogs.shown()[2].heading, QStringLiteral("確認"));
    EXPECT_EQ(dialogs.shown()[2].text,
              cannot + QStringLiteral(ORVANEL_DIST_DIR "/help/tamsel/index.html"));
    EXPECT_EQ(shell.requests().size(), 3);
}

TEST(VendorPages, OnlineHelpOnTheSiteOrElseTheInstalledPage)
{
    const EditionInfo &vindra = Editions::byCode(30);
    const VendorPages online =
        VendorPages::forEdition(vindra, QStringLiteral("/opt/o"), QStringLiteral("https://v.jp/"));
    EXPECT_EQ(online.onlineHelp, QStringLiteral("https://v.jp/help/vindra/"));
    EXPECT_EQ(online.offlineHelp, QStringLiteral("/opt/o/help/vindra/index.html"));
    EXPECT_EQ(online.homePage, QStringLiteral("https://v.jp/"));
    EXPECT_EQ(online.productPage, QStringLiteral("https://v.jp/products/"));

    // With no site, online help and the product page fall back to the installed page, and the home
    // page stays empty.
    const VendorPages offline = VendorPages::forEdition(vindra, QStringLiteral("/opt/o"), {});
    EXPECT_EQ(offline.onlineHelp, offline.offlineHelp);
    EXPECT_TRUE(offline.homePage.isEmpty());
    EXPECT_EQ(offline.productPage, offline.offlineHelp);

    // Edition 60 ships its own page but has none on the site.
    const VendorPages installedOnly = VendorPages::forEdition(
        Editions::byCode(60), QStringLiteral("/opt/o"), QStringLiteral("https://v.jp/"));
    EXPECT_TRUE(installedOnly.onlineHelp.isEmpty());
    EXPECT_EQ(installedOnly.offlineHelp, QStringLiteral("/opt/o/help/ferrowe/index.html"));
}

TEST(VersionBlock, KeysWithoutValueAreSkippedAndTheVersionLineIsPadded)
{
    // Comments has an empty value, so presentKeys leaves it out; only the two keys with values
    // remain.
    const VersionBlock block({{QStringLiteral("Comments"), QString()},
                              {QStringLiteral("ProductVersion"), QStringLiteral("2.3.4")},
                              {QStringLiteral("CompanyName"), QStringLiteral("株式会社")}});
    EXPECT_EQ(block.presentKeys(),
              (QStringList{QStringLiteral("CompanyName"), QStringLiteral("ProductVersion")}));
    // Worked case: the 14-character key is followed by three spaces and ": ", the same layout the
    // about box's version label is checked against.
    EXPECT_EQ(VersionBlock::keyLine(QStringLiteral("ProductVersion"), QStringLiteral("2.3.4")),
              QStringLiteral("ProductVersion   : 2.3.4"));
}

// The about box shows what the build declares: the project's version and the
// product data of CMakeLists.txt, passed to this test separately.
TEST(AboutBox, ShowsTheBuildsVersionDataAndOpensTheProductGuide)
{
    TempDataHome home;
    ScriptedDialogs dialogs;
    ScriptedShell shell;
    QApplication::setApplicationDisplayName(Editions::programTitle());
    MainWindow window(QStringLiteral("quenlo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs,
                      &shell);
    auto *about = window.findChild<QDialog *>(QStringLiteral("FversionInfo"));
    ASSERT_NE(about, nullptr);
    const auto text = [&](const char *name) {
        return about->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(about->windowTitle(), QStringLiteral("製品案内"));
    EXPECT_EQ(text("appname"), QStringLiteral("送り状印刷ソフト・クエンロ版"));
    // The ORVANEL_EXPECTED_* macros are passed in by the build, so these checks follow whatever
    // version and product data it declares.
    EXPECT_EQ(text("verlabel"), QStringLiteral("ProductVersion   : " ORVANEL_EXPECTED_VERSION));
    EXPECT_EQ(text("company"), QStringLiteral(ORVANEL_EXPECTED_COMPANY));
    EXPECT_EQ(text("copyright"), QStringLiteral(ORVANEL_EXPECTED_COPYRIGHT));
    EXPECT_EQ(text("comments"), QStringLiteral(ORVANEL_EXPECTED_COMMENTS));
    EXPECT_FALSE(text("company").isEmpty());
    EXPECT_FALSE(about->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());

    bool shown = false;
    // Runs while the box is shown. The link records one open request, and CloseButton ends the
    // box, so it is hidden once the trigger returns.
    QTimer::singleShot(0, about, [&] {
        shown = about->isVisible();
        auto *link = about->findChild<QLabel *>(QStringLiteral("productLink"));
        EXPECT_TRUE(link->text().startsWith(QStringLiteral("製品のご案内:")));
        emit link->linkActivated(QString());
        about->findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
    });
    window.actions().action(QStringLiteral("ActionRelease"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(shell.requests(),
              QStringList{QStringLiteral("open " ORVANEL_DIST_DIR "/help/quenlo/index.html")});
}

} // namespace
