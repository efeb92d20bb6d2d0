#include "style/StyleItemServices.h"
#include "text/ConversionError.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString Header = QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;");

// A text item of the slot; the fields that differ from item to item are parameters.
QString item(int slot, const QString &x, const QString &text)
{
    return QStringLiteral("1;%1;7;8;data;%2;20;0;0;0.5;-0.5;15;255;ＭＳ ゴシック;10;太字;0;2.5;"
                          "65280;%3;1;9;")
        .arg(slot)
        .arg(x, text);
}

QString field(const QString &line, int n)
{
    return line.split(u';').value(n - 1);
}

// The new item takes the selected one's place and look, but not its text: that
// text is another datum, which the new slot must never show or print.
TEST(StyleItemServices, SelectingASlotWithoutItemAppendsACopyOfTheSelectedItemsLook)
{
    QStringList lines{Header, item(3, QStringLiteral("12.5"), QStringLiteral("東京都"))};
    StyleItemServices items(lines);
    items.dataselect(3);
    EXPECT_EQ(items.selectedLine(), 1);
    EXPECT_EQ(items.held().fontName, QStringLiteral("ＭＳ ゴシック"));

    items.dataselect(7);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(items.selectedLine(), 2);
    EXPECT_EQ(items.selectedSlot(), 7);
    const QStringList fields = lines.at(2).split(u';');
    ASSERT_EQ(fields.size(), 23); // 22 fields, each followed by ";"
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("0;7;0;0;char;12.5;20;")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(";;0;0;"))) << lines.at(2).toStdString();
    EXPECT_EQ(items.held().text, QString());
    EXPECT_EQ(fields.mid(9, 2), (QStringList{QStringLiteral("0.5"), QStringLiteral("-0.5")}));
    EXPECT_EQ(fields.mid(11, 8), (QStringList{QStringLiteral("0"), QStringLiteral("255"),
                                              QStringLiteral("ＭＳ ゴシック"), QStringLiteral("10"),
                                              QStringLiteral("太字"), QStringLiteral("0"),
                                              QStringLiteral("2.5"), QStringLiteral("65280")}));

    items.dataselect(7);
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(items.selectedLine(), 2);
}

TEST(StyleItemServices, FirstItemCreatedWithoutSelectionStartsFromTheEditorDefaults)
{
    QStringList lines{Header};
    StyleItemServices items(lines);
    items.dataselect(41);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1),
              QStringLiteral("0;41;0;0;char;0;0;0;0;0;0;0;0;ＭＳ 明朝;12;;0;0;0;;0;0;"));
}

TEST(StyleItemServices, OnlyTheFirstItemOfASlotBeforeAnEmptyLineIsFound)
{
    const QString first = item(5, QStringLiteral("1"), QStringLiteral("old"));
    const QString second = item(5, QStringLiteral("2"), QStringLiteral("other"));
    const QString afterGap = item(9, QStringLiteral("3"), QStringLiteral("hidden"));
    QStringList lines{Header, first, second, QString(), afterGap};
    StyleItemServices items(lines);

    items.dataselect(5);
    EXPECT_EQ(items.selectedLine(), 1);
    items.chrchange(5, QStringLiteral("abc"));
    EXPECT_EQ(lines,
              (QStringList{Header,
                           QString(first).replace(QStringLiteral(";old;"), QStringLiteral(";abc;")),
                           second, QString(), afterGap}));

    items.dataselect(9);
    EXPECT_EQ(lines.size(), 6);
    EXPECT_EQ(items.selectedLine(), 5);
}

TEST(StyleItemServices, OnlyTextItemsAreItemsOfASlot)
{
    // A frame line whose second field reads 5 comes first; it keeps its 13 fields.
    const QString frame = QStringLiteral("0;5;0;0;line;10;10;50;10;0;実線;0;1;");
    QStringList lines{Header, frame, item(5, QStringLiteral("1"), QStringLiteral("old"))};
    StyleItemServices items(lines);
    items.chrchange(5, QStringLiteral("abc"));
    EXPECT_EQ(lines.at(1), frame);
    EXPECT_EQ(field(lines.at(2), 20), QStringLiteral("abc"));

    items.dataselect(5);
    EXPECT_EQ(items.selectedLine(), 2);
    items.held().x = Fixed4::fromInt(30);
    items.chchange();
    EXPECT_EQ(lines.at(1), frame);
    EXPECT_EQ(field(lines.at(2), 6), QStringLiteral("30"));

    // A slot that only a shape carries gets a text item of its own.
    const QString box = QStringLiteral("0;8;0;0;rect;10;10;50;30;0;実線;0;1;");
    lines = {Header, box};
    StyleItemServices fresh(lines);
    fresh.dataselect(8);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(fresh.selectedLine(), 2);
    fresh.chchange();
    EXPECT_EQ(lines.at(1), box);
    EXPECT_EQ(field(lines.at(2), 5), QStringLiteral("char"));
}

TEST(StyleItemServices, SlotTextNeverSplitsTheLine)
{
    const QString other = item(4, QStringLiteral("1"), QStringLiteral("x"));
    QStringList lines{Header, item(6, QStringLiteral("1"), QStringLiteral("old")), other};
    StyleItemServices items(lines);

    items.chrchange(6, QStringLiteral("A;B\r\nC\nD"));
    EXPECT_EQ(field(lines.at(1), 20), QStringLiteral("A；BCD"));
    EXPECT_EQ(lines.at(1).count(u';'), 22);

    items.chrchange(99, QStringLiteral("nowhere"));
    EXPECT_EQ(lines.at(2), other);
    EXPECT_EQ(lines.size(), 3);
}

// A composition writes all its slots in one pass: each goes to the first text
// item of its slot; a slot written "06" is not slot 6; a line of other than
// 22 fields is rewritten with 22.
TEST(StyleItemServices, ManySlotsInOnePass)
{
    const QString leadingZero =
        QStringLiteral("1;06;7;8;data;1;20;0;0;0;0;0;0;ＭＳ 明朝;10;;0;0;0;;0;0;");
    const QString twentyFields =
        QStringLiteral("1;4;7;8;char;1;20;0;0;0;0;0;0;ＭＳ 明朝;10;;0;0;0;x;");
    const QString longer =
        item(3, QStringLiteral("1"), QStringLiteral("x")) + QStringLiteral("extra;");
    const QStringList style{Header,
                            leadingZero,
                            item(6, QStringLiteral("1"), QStringLiteral("a")),
                            item(6, QStringLiteral("2"), QStringLiteral("b")),
                            twentyFields,
                            longer};
    const QHash<int, QString> texts{{6, QStringLiteral("六")},
                                    {4, QStringLiteral("四")},
                                    {3, QStringLiteral("三")},
                                    {7, QStringLiteral("七")}};

    QStringList onePass = style;
    StyleItemServices many(onePass);
    many.chrchange(texts);

    EXPECT_EQ(onePass.at(1), leadingZero);
    EXPECT_EQ(field(onePass.at(2), 20), QStringLiteral("六"));
    EXPECT_EQ(onePass.at(3), style.at(3));
    EXPECT_EQ(field(onePass.at(4), 20), QStringLiteral("四"));
    EXPECT_EQ(onePass.at(4).count(u';'), 22);
    EXPECT_EQ(field(onePass.at(5), 20), QStringLiteral("三"));
}

TEST(StyleItemServices, WriteBackCutsPositionsToTenthsAndKeepsTheRest)
{
    const struct
    {
        QString held;
        QString written;
    } cases[] = {{"12.37", "12.3"}, {"-3.25", "-3.2"}, {"5", "5"}, {"0.0999", "0"}};
    for (const auto &c : cases) {
        const QString original = item(3, QStringLiteral("1"), QStringLiteral("品名"));
        QStringList lines{Header, original};
        StyleItemServices items(lines);
        items.dataselect(3);
        items.held().x = Fixed4::parse(c.held);
        items.held().y = Fixed4::parse(c.held);
        items.chchange();
        const QString line = lines.at(1);
        EXPECT_EQ(field(line, 6), c.written) << c.held.toStdString();
        EXPECT_EQ(field(line, 7), c.written) << c.held.toStdString();
        // Frame mark, unused fields, kind, shadow, rotation, second colour,
        // writing mode, text, no-print flag and maximum length stay as they were.
        for (int n : {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
            EXPECT_EQ(field(line, n), field(original, n)) << n;
    }
}

TEST(StyleItemServices, WriteBackFillsInDefaultsAndDoesNothingWithoutSelection)
{
    QStringList lines{Header, item(3, QStringLiteral("1"), QStringLiteral("t"))};
    StyleItemServices items(lines);
    const QStringList before = lines;
    items.chchange();
    EXPECT_EQ(lines, before);

    items.dataselect(3);
    items.held().sizeText = QStringLiteral("0");
    items.held().fontName.clear();
    items.held().decoration = QStringLiteral("斜体");
    items.held().pitch = Fixed4::parse(QStringLiteral("-1.5"));
    items.held().colour = 16711680;
    items.chchange();
    EXPECT_EQ(field(lines.at(1), 14), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(field(lines.at(1), 15), QStringLiteral("12"));
    EXPECT_EQ(field(lines.at(1), 16), QStringLiteral("斜体"));
    EXPECT_EQ(field(lines.at(1), 18), QStringLiteral("-1.5"));
    EXPECT_EQ(field(lines.at(1), 19), QStringLiteral("16711680"));
    EXPECT_EQ(items.held().sizeText, QStringLiteral("12"));
}

TEST(StyleItemServices, ItemWithANonNumericPositionIsNotSelected)
{
    QStringList lines{Header, item(3, QStringLiteral("1"), QStringLiteral("a")),
                      item(4, QStringLiteral("x"), QStringLiteral("b"))};
    StyleItemServices items(lines);
    items.dataselect(3);
    EXPECT_THROW(items.dataselect(4), ConversionError);
    EXPECT_EQ(items.selectedSlot(), 3);
    EXPECT_EQ(items.selectedLine(), 1);
    EXPECT_EQ(items.held().text, QStringLiteral("a"));
}

// The 12-point Mincho face on a 96-dpi canvas: at zoom 100 a 16-pixel em, each
// full-width character 16 pixels wide (4.23 mm, cut to 4) and a line 18 pixels
// high (4.76 mm, cut to 4); at zoom 200 a 32-pixel em and 35-pixel lines (9.26 mm,
// cut to 9, then halved); at zoom 110 an 18-pixel em and 20-pixel lines.
TEST(StyleItemServices, FarCornerFollowsTheWritingModePitchAndZoom)
{
    const struct
    {
        int zoom;
        int mode;
        QString pitch;
        QString text;
        QString x2;
        QString y2;
    } cases[] = {
        {100, 0, "0", "あいう", "22", "24"},       // X + w(t), Y + h(t)
        {200, 0, "0", "あいう", "22.5", "24.5"},   // 96 px = 25.4 mm, cut to 25, then halved
        {100, 0, "5", "あいう", "24", "24"},       // X + 2 x 5 + w(c), Y + h("翔")
        {100, 0, "-5", "あいう", "-4", "24"},      // X - 10 - w(c)
        {100, 0, "0", "  あいう  ", "22", "24"},   // blanks around the text do not count
        {100, 1, "0", "あいう", "14", "36"},       // X + w("翔"), Y + (1.5 x 3 - 0.5) x h
        {100, 1, "5", "あいう", "14", "34"},       // Y + 2 x 5 + h(c)
        {100, 1, "-5", "あいう", "14", "6"},       // Y - 10 - h(c)
        {110, 0, "0", "あ", "13.6364", "24.5455"}, // 4 / 1.1 and 5 / 1.1
    };
    for (const auto &c : cases) {
        QStringList lines{Header};
        StyleItemServices items(lines);
        items.setPreviewMetrics(c.zoom, 96, 96);
        items.held().x = Fixed4::fromInt(10);
        items.held().y = Fixed4::fromInt(20);
        items.held().writingMode = c.mode;
        items.held().pitch = Fixed4::parse(c.pitch);
        items.held().text = c.text;
        items.itemExtent();
        const std::string label = QStringLiteral("%1%% mode %2 pitch %3 '%4'")
                                      .arg(c.zoom)
                                      .arg(c.mode)
                                      .arg(c.pitch, c.text)
                                      .toStdString();
        EXPECT_EQ(items.held().x2.toShortText(), c.x2) << label;
        EXPECT_EQ(items.held().y2.toShortText(), c.y2) << label;
    }
}

TEST(StyleItemServices, OnAFittingStyleTheBoxMovesWithItsItemAndKeepsItsSize)
{
    // Anchor (12.5, 20), box to (70, 25); a text far longer than the box.
    QString boxed = item(3, QStringLiteral("12.5"), QStringLiteral("株式会社山田商事東京本社営業部"));
    boxed.replace(QStringLiteral(";20;0;0;"), QStringLiteral(";20;70;25;"));
    QStringList lines{QStringLiteral("header;Ver1.2;0;0;9;1;401;110;0;1;;"), boxed};
    StyleItemServices items(lines);
    items.dataselect(3);
    EXPECT_EQ(items.held().x2, Fixed4::fromInt(70));
    items.held().x = Fixed4::parse(QStringLiteral("14.57"));
    items.held().y = Fixed4::fromInt(18);
    items.held().sizeText = QStringLiteral("20");
    items.chchange();
    EXPECT_EQ(field(lines.at(1), 8), QStringLiteral("72"));
    EXPECT_EQ(field(lines.at(1), 9), QStringLiteral("23"));
    items.held().x = Fixed4::parse(QStringLiteral("12.5"));
    items.chchange();
    EXPECT_EQ(field(lines.at(1), 8), QStringLiteral("70"));

    // A copy for another slot starts with the same box.
    items.dataselect(9);
    EXPECT_EQ(field(lines.at(2), 8), QStringLiteral("70"));
    EXPECT_EQ(field(lines.at(2), 9), QStringLiteral("23"));

    // Without fitting the far corner is the text's own measure, as before.
    lines.first() = Header;
    items.dataselect(3);
    items.chchange();
    EXPECT_NE(field(lines.at(1), 8), QStringLiteral("70"));
}

} // namespace
