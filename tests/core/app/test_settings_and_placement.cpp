/*
 * Tests three things: UserSettings read from and written to "[Key]=value" lines, WindowPlacement
 * stored as XML, and WindowPlacement::reachable. fromLines applies the matching lines over the
 * defaults it is given, and write emits every key in a fixed order as CP932 with CRLF line ends.
 * Reading a placement falls back to 1350x755 at 5,5 for any value it cannot get. reachable moves a
 * saved window so that its title bar ends on one of the given screens. It keeps the size when the
 * window fits and shrinks it to the screen that shows most of it when it does not.
 */
#include "app/UserSettings.h"
#include "app/WindowPlacement.h"
#include "support/FullDisk.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UserSettings, ReadRules)
{
    UserSettings defaults;
    defaults.itemFix = true;
    // Everything after the first '=' is the value, so "[ITEM2]=a=b" gives "a=b". Booleans change
    // only on an exact "True" or "False". COPYS "abc" reads as 1 and ZIP_CHANGE "2" as 0. A line
    // without '=' is ignored.
    const UserSettings read = UserSettings::fromLines(
        {QStringLiteral("[DatePrint]=true"), QStringLiteral("[ITEM2]=a=b"),
         QStringLiteral("[ZIP_CHANGE]=2"), QStringLiteral("[COPYS]=abc"),
         QStringLiteral("[YenMark]=True"), QStringLiteral("[YenMark]=False"),
         QStringLiteral("[ItemFix]=True "), QStringLiteral("no equals sign"),
         QStringLiteral("[FixKingaku]=1,000"), QStringLiteral("[ITEM4]=x"),
         QStringLiteral("[ITEM4]=y"), QStringLiteral("[RirekiWrite]=True")},
        defaults);
    EXPECT_FALSE(read.datePrint) << "lower-case value changes nothing";
    // Item slots with no line stay null. Of the two ITEM4 lines, the later one wins.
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
    // COPYS "abc" over empty defaults reads as 1, which comes back below as "[COPYS]=1". Version
    // is written first although no line set it.
    UserSettings settings = UserSettings::fromLines({QStringLiteral("[COPYS]=abc")}, {});
    settings.zipChange = 1;
    settings.items[0] = QStringLiteral("果物～");
    settings.previewLocate = true;
    ASSERT_TRUE(settings.write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // These leading bytes pin the CP932 form of ITEM1 and the CRLF endings. decodeLines then turns
    // the whole file back into the expected key lines, in write order.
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

// The root element takes its name from the second argument to write. The values are Form elements
// told apart by their Name attribute, in the order Width, Height, TOP, LEFT, and a negative LEFT
// survives the round trip.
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

// A close on a full disk once left an empty placement file behind.
TEST(WindowPlacement, AFullDiskKeepsTheSavedPlacement)
{
    FullDisk disk;
    SKIP_WITHOUT_FULL_DISK(disk);
    const QString path = disk.filePath(QStringLiteral("vindra_xe2.xml"));
    const WindowPlacement saved{800, 600, -20, 40};
    ASSERT_TRUE(saved.write(path, QStringLiteral("vindra_xe2")));
    disk.fill();
    const WindowPlacement next{1024, 768, 0, 0};
    // The write on the full disk returns false, and the earlier file still reads back with width
    // 800.
    EXPECT_FALSE(next.write(path, QStringLiteral("vindra_xe2")));
    EXPECT_EQ(WindowPlacement::read(path).width, 800);
}

TEST(WindowPlacement, MissingKeysAndBadFilesGiveDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    // LEFT "abc" is not a number and TOP is absent, so both take the default 5. Width 900 is read,
    // and of the two Height elements only the first counts.
    writeFile(path, "<x><Form><Form Name=\"Width\">900</Form><Form Name=\"LEFT\">abc</Form>"
                    "<Form Name=\"Height\">500</Form><Form Name=\"Height\">1</Form></Form></x>");
    WindowPlacement read = WindowPlacement::read(path);
    EXPECT_EQ(read.width, 900);
    EXPECT_EQ(read.height, 500) << "the first element of a name counts";
    EXPECT_EQ(read.left, 5);
    EXPECT_EQ(read.top, 5);

    // An unclosed document does not parse, so every field takes its default, including the Width
    // that is present in the text.
    writeFile(path, "<x><Form><Form Name=\"Width\">900</Form>");
    read = WindowPlacement::read(path);
    EXPECT_EQ(read.width, 1350) << "malformed file: defaults";
    read = WindowPlacement::read(dir.filePath(QStringLiteral("missing.xml")));
    EXPECT_EQ(std::tie(read.width, read.height, read.left, read.top),
              std::make_tuple(1350, 755, 5, 5));
}

} // namespace

namespace {

// One saved placement with the corner reachable should give. what labels a failing case.
struct ReachCase
{
    const char *what;
    WindowPlacement saved;
    int wantLeft;
    int wantTop;
};

// Two screens side by side: the primary at the origin, a second one to its left.
const QList<QRect> TwoScreens = {QRect(0, 0, 1920, 1040), QRect(-1280, 0, 1280, 1024)};
// Passed to reachable as its second argument. The expected corners below keep this many pixels of
// height on a screen, for example top 1500 becomes 1040 - 30 = 1010.
constexpr int TitleBar = 30;

class ReachablePlacement : public ::testing::TestWithParam<ReachCase>
{};

// Tops above 0 are raised to 0, and tops below the lowest screen are raised until the bar ends at
// its bottom. Horizontally, 48 pixels must lie on a screen: left 1880 becomes 1920 - 48 = 1872. A
// window ending at -1240, left of the second screen's -1280 edge, moves to -2232 so that it ends
// at -1232.
TEST_P(ReachablePlacement, TitleBarEndsOnAScreenMovingAsLittleAsNeeded)
{
    const ReachCase &c = GetParam();
    const WindowPlacement placed = c.saved.reachable(TwoScreens, TitleBar);
    EXPECT_EQ(placed.left, c.wantLeft) << c.what;
    EXPECT_EQ(placed.top, c.wantTop) << c.what;
    EXPECT_EQ(std::tie(placed.width, placed.height), std::tie(c.saved.width, c.saved.height))
        << "the size is kept: " << c.what;
}

// Each case states its saved placement as width, height, left and top, followed by the expected
// left and top.
INSTANTIATE_TEST_SUITE_P(
    Placements, ReachablePlacement,
    ::testing::Values(
        ReachCase{"on the primary screen", {1350, 755, 5, 5}, 5, 5},
        ReachCase{"on the second screen", {1000, 700, -1200, 100}, -1200, 100},
        ReachCase{"title bar just at the bottom", {800, 600, 100, 1010}, 100, 1010},
        ReachCase{"crept above the top", {1360, 880, 0, -95}, 0, 0},
        ReachCase{"title bar half above the top", {800, 600, 40, -15}, 40, 0},
        ReachCase{"below every screen", {800, 600, 300, 1500}, 300, 1010},
        ReachCase{"a grip short of the right edge", {800, 600, 1880, 50}, 1872, 50},
        ReachCase{"on a screen no longer there", {1000, 700, 3000, 200}, 1872, 200},
        ReachCase{"right of the second screen's grip only", {1000, 700, -2240, 100}, -2232, 100}));

// Cases where the saved size may not fit. want holds the full expected size and corner.
struct FitCase
{
    const char *what;
    QList<QRect> screens;
    WindowPlacement saved;
    WindowPlacement want;
};

class FittedPlacement : public ::testing::TestWithParam<FitCase>
{};

// A window larger than its screen comes back as large as the screen and wholly on it.
TEST_P(FittedPlacement, LargerThanTheScreenComesBackWithinIt)
{
    // Passes each case's own screen list, so a case can use the small screen or both screens.
    const FitCase &c = GetParam();
    const WindowPlacement placed = c.saved.reachable(c.screens, TitleBar);
    EXPECT_EQ(std::tie(placed.width, placed.height, placed.left, placed.top),
              std::tie(c.want.width, c.want.height, c.want.left, c.want.top))
        << c.what;
}

// A single screen smaller than the default 1350x755 placement.
const QList<QRect> SmallScreen = {QRect(0, 0, 1024, 738)};

// On the small screen, 1350x755 becomes 1024x738 at 0,0, and a window that is only too tall loses
// height and keeps its left. On TwoScreens, a window from -1500 to 100 lies 1280 pixels on the
// second screen and 100 on the primary. It is therefore cut to 1280 wide at -1280. With no screen
// under it at all, it takes the primary's 1920x1040 at 0,0.
INSTANTIATE_TEST_SUITE_P(
    Placements, FittedPlacement,
    ::testing::Values(
        FitCase{
            "the first start on a small screen", SmallScreen, {1350, 755, 5, 5}, {1024, 738, 0, 0}},
        FitCase{"too tall only", SmallScreen, {1000, 760, 10, 5}, {1000, 738, 10, 0}},
        FitCase{"as large as the screen", SmallScreen, {1024, 738, 0, 0}, {1024, 738, 0, 0}},
        FitCase{"fits, partly off the screen",
                SmallScreen,
                {1000, 700, 300, 200},
                {1000, 700, 300, 200}},
        FitCase{"wider than the screen that shows most of it",
                TwoScreens,
                {1600, 900, -1500, 40},
                {1280, 900, -1280, 40}},
        FitCase{"on a screen no longer there",
                TwoScreens,
                {2500, 1200, 3000, 200},
                {1920, 1040, 0, 0}}));

} // namespace
