#include "app/UserSettings.h"
#include "app/WindowPlacement.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UserSettings, ReadRules)
{
    UserSettings defaults;
    defaults.itemFix = true;
    const UserSettings read = UserSettings::fromLines(
        {QStringLiteral("[DatePrint]=true"), QStringLiteral("[ITEM2]=a=b"),
         QStringLiteral("[ZIP_CHANGE]=2"), QStringLiteral("[COPYS]=abc"),
         QStringLiteral("[YenMark]=True"), QStringLiteral("[YenMark]=False"),
         QStringLiteral("[ItemFix]=True "), QStringLiteral("no equals sign"),
         QStringLiteral("[FixKingaku]=1,000"), QStringLiteral("[ITEM4]=x"),
         QStringLiteral("[ITEM4]=y"), QStringLiteral("[RirekiWrite]=True")},
        defaults);
    EXPECT_FALSE(read.datePrint) << "lower-case value changes nothing";
    EXPECT_EQ(read.items,
              (QStringList{QString(), QStringLiteral("a=b"), QString(), QStringLiteral("y")}));
    EXPECT_EQ(read.zipChange, 0);
    EXPECT_EQ(read.copies, 1);
    EXPECT_FALSE(read.yenMark) << "the later line wins";
    EXPECT_TRUE(read.itemFix) << "a line with a trailing blank is not a match";
    EXPECT_EQ(read.fixKingaku, QStringLiteral("1,000"));
    EXPECT_TRUE(read.rirekiWrite);
}

TEST(UserSettings, WritesEveryKeyInOrderAsCp932)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.conf"));
    UserSettings settings = UserSettings::fromLines({QStringLiteral("[COPYS]=abc")}, {});
    settings.zipChange = 1;
    settings.items[0] = QStringLiteral("果物～");
    settings.previewLocate = true;
    ASSERT_TRUE(settings.write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(
        "[Version]=1.00\r\n[ZIP_CHANGE]=1\r\n[ITEM1]=\x89\xca\x95\xa8\x81\x60\r\n"));
    EXPECT_EQ(TextFile::decodeLines(bytes),
              (QStringList{"[Version]=1.00", "[ZIP_CHANGE]=1", "[ITEM1]=果物～",
                           "[ITEM2]=", "[ITEM3]=", "[ITEM4]=", "[FixKingaku]=", "[COPYS]=1",
                           "[Preview_Locate]=True", "[DatePrint]=False", "[ItemFix]=False",
                           "[YenMark]=False", "[RirekiWrite]=False"}));
    EXPECT_EQ(UserSettings::read(path, {}).items[0], QStringLiteral("果物～"));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(WindowPlacement, RoundTripAndFileShape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vindra_xe2.xml"));
    const WindowPlacement placement{800, 600, -20, 40};
    ASSERT_TRUE(placement.write(path, QStringLiteral("vindra_xe2")));
    const WindowPlacement read = WindowPlacement::read(path);
    EXPECT_EQ(std::tie(read.width, read.height, read.left, read.top),
              std::tie(placement.width, placement.height, placement.left, placement.top));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_TRUE(xml.contains("<vindra_xe2>"));
    EXPECT_LT(xml.indexOf("Name=\"Width\">800<"), xml.indexOf("Name=\"Height\">600<"));
    EXPECT_LT(xml.indexOf("Name=\"Height\""), xml.indexOf("Name=\"TOP\">40<"));
    EXPECT_LT(xml.indexOf("Name=\"TOP\""), xml.indexOf("Name=\"LEFT\">-20<"));
}

TEST(WindowPlacement, MissingKeysAndBadFilesGiveDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    writeFile(path, "<x><Form><Form Name=\"Width\">900</Form><Form Name=\"LEFT\">abc</Form>"
                    "<Form Name=\"Height\">500</Form><Form Name=\"Height\">1</Form></Form></x>");
    WindowPlacement read = WindowPlacement::read(path);
    EXPECT_EQ(read.width, 900);
    EXPECT_EQ(read.height, 500) << "the first element of a name counts";
    EXPECT_EQ(read.left, 5);
    EXPECT_EQ(read.top, 5);

    writeFile(path, "<x><Form><Form Name=\"Width\">900</Form>");
    read = WindowPlacement::read(path);
    EXPECT_EQ(read.width, 1350) << "malformed file: defaults";
    read = WindowPlacement::read(dir.filePath(QStringLiteral("missing.xml")));
    EXPECT_EQ(std::tie(read.width, read.height, read.left, read.top),
              std::make_tuple(1350, 755, 5, 5));
}

} // namespace
