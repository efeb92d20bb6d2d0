/*
 * Tests how the edition is chosen from the executable's file name, how AppFolders composes its
 * paths, how prepare() seeds and migrates a data home, and how FileOps copies and deletes files.
 * The FolderPreparation fixture builds a small install folder with a style file, a settings file
 * and a zip database. It then composes folders for edition 30 under the data home given by
 * TempDataHome, and each test calls prepare() on that layout.
 */
#include "app/AppFolders.h"
#include "app/Edition.h"
#include "text/FileOps.h"

#include "support/TempDataHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only an exact lower-case name, with or without one ".exe", maps to its edition. A change of
// case, a doubled suffix or an unknown name falls back to code 10.
TEST(Editions, DetectedFromTheExactFileName)
{
    const struct
    {
        const char *fileName;
        int edition;
    } cases[] = {
        {"tamsel_xe2", 10},         {"orbeni_xe2.exe", 20}, {"vindra_xe2", 30},
        {"draymo_xe2", 40},         {"quenlo_xe2", 50},     {"ferrowe_xe2.exe", 60},
        {"Vindra_xe2.exe", 10},     {"vindra_xe2.EXE", 10}, {"orvanel", 10},
        {"vindra_xe2.exe.exe", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Editions::detect(QString::fromLatin1(c.fileName)).code, c.edition) << c.fileName;
}

TEST(AppFolders, FilesAreNamedAfterTheExecutable)
{
    // "Vindra_xe2.exe" is detected as edition 10, so its work folder is tamsel_xe2. The conf, prt
    // and xml files still take the executable's base name with its capital letter.
    const AppFolders upper = AppFolders::compose(QStringLiteral("/opt/o"), QStringLiteral("/d"),
                                                 Editions::detect(QStringLiteral("Vindra_xe2.exe")),
                                                 QStringLiteral("Vindra_xe2.exe"));
    EXPECT_EQ(upper.work, QStringLiteral("/d/orvanel/tamsel_xe2"));
    EXPECT_EQ(upper.settingsFile(), QStringLiteral("/d/orvanel/tamsel_xe2/conf/Vindra_xe2.conf"));
    EXPECT_EQ(upper.printerSettingsFile(),
              QStringLiteral("/d/orvanel/tamsel_xe2/conf/Vindra_xe2.prt"));
    EXPECT_EQ(upper.placementFile(), QStringLiteral("/d/orvanel/tamsel_xe2/ini/Vindra_xe2.xml"));

    const AppFolders plain =
        AppFolders::compose(QStringLiteral("/opt/o"), QStringLiteral("/d"), Editions::byCode(30),
                            QStringLiteral("vindra_xe2"));
    EXPECT_EQ(plain.work, QStringLiteral("/d/orvanel/vindra_xe2"));
    EXPECT_EQ(plain.settingsFile(), QStringLiteral("/d/orvanel/vindra_xe2/conf/vindra_xe2.conf"));
    // The address database sits in a shared database folder beside the per-edition work folders,
    // not inside the work folder.
    EXPECT_EQ(plain.addressDbPath(), QStringLiteral("/d/orvanel/database/addressXe2.db3"));
}

// Makes the parent folders first. A failed ASSERT here returns only from this helper, so the
// calling test carries on and fails later on its own checks.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class FolderPreparation : public ::testing::Test
{
protected:
    // Runs after mHome is constructed, so specialFolder(35) already returns the temporary data
    // home when compose receives it.
    void SetUp() override
    {
        touch(mInstall.filePath(QStringLiteral("style/vindra.sle")));
        touch(mInstall.filePath(QStringLiteral("conf/vindra_xe2.conf")));
        touch(mInstall.filePath(QStringLiteral("databaseXe2/zipcode.db3")));
        mFolders = AppFolders::compose(mInstall.path(), FileOps::specialFolder(35),
                                       Editions::byCode(30), QStringLiteral("vindra_xe2"));
    }
    bool exists(const QString &path) const { return QFileInfo::exists(path); }

    TempDataHome mHome;
    QTemporaryDir mInstall;
    AppFolders mFolders;
};

TEST_F(FolderPreparation, NewDataHomeIsSeededFromTheInstallFolder)
{
    EXPECT_EQ(FileOps::specialFolder(35), mHome.path());
    // On an empty data home, prepare creates the ini folder and copies the style file, the
    // settings file and the zip database from the install folder.
    mFolders.prepare();
    EXPECT_TRUE(QFileInfo(mFolders.work + QStringLiteral("/ini")).isDir());
    EXPECT_TRUE(exists(mFolders.styleFolder() + QStringLiteral("/vindra.sle")));
    EXPECT_TRUE(exists(mFolders.settingsFile()));
    EXPECT_TRUE(exists(mFolders.zipDbPath()));
}

TEST_F(FolderPreparation, ExistingFoldersAreNotSeededAgain)
{
    // A style folder and a database folder that already exist, and a conf folder that already has
    // a file, are not filled again. The style folder stays empty and neither the settings file nor
    // the zip database appears.
    QDir().mkpath(mFolders.styleFolder());
    QDir().mkpath(mFolders.database);
    touch(mFolders.confFolder() + QStringLiteral("/mine.txt"));
    mFolders.prepare();
    EXPECT_TRUE(QDir(mFolders.styleFolder()).isEmpty());
    EXPECT_FALSE(exists(mFolders.settingsFile()));
    EXPECT_FALSE(exists(mFolders.zipDbPath()));
}

TEST_F(FolderPreparation, OldAddressListIsMovedOnlyWhenTheNewOneIsMissing)
{
    const QString lst = mFolders.confFolder() + QStringLiteral("/addresslist.lst");
    const QString dat = mFolders.confFolder() + QStringLiteral("/addresslist.dat");
    // The .dat file is renamed to .lst when no .lst exists. Once both exist, a second prepare
    // moves nothing, and the .lst keeps its first content "old".
    touch(dat, "old");
    mFolders.prepare();
    EXPECT_TRUE(exists(lst));
    EXPECT_FALSE(exists(dat));

    touch(dat, "older");
    mFolders.prepare();
    EXPECT_TRUE(exists(dat)) << "both present: nothing moves";
    QFile kept(lst);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
}

TEST(FileOps, CopyFilesOverwritesAndSkipsFolders)
{
    QTemporaryDir source, target;
    touch(source.filePath(QStringLiteral("a.sle")), "new");
    touch(source.filePath(QStringLiteral("sub/b.sle")));
    touch(target.filePath(QStringLiteral("out/a.sle")), "old");
    // The pattern copies plain files only, overwriting a.sle in the target and skipping the sub
    // folder.
    FileOps::copyFiles(source.path() + QStringLiteral("/*"),
                       target.filePath(QStringLiteral("out")));
    QFile copied(target.filePath(QStringLiteral("out/a.sle")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("out/sub"))));

    // Neither x nor y exists, so nothing is created and nothing is copied. deleteFiles below then
    // empties "out" of every file matching *.sle.
    FileOps::copyFiles(source.path() + QStringLiteral("/*"),
                       target.filePath(QStringLiteral("x/y")));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("x/y"))))
        << "only one missing level is created";

    FileOps::deleteFiles(target.filePath(QStringLiteral("out")), QStringLiteral("*.sle"));
    EXPECT_TRUE(QDir(target.filePath(QStringLiteral("out"))).isEmpty());
}

} // namespace
