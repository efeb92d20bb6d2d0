#include "render/TextFit.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A 10-point text item at X = 10 whose box runs to X2; full-width characters
// of the Mincho face are one em (25.4 × 10 / 72 = 3.5278 mm) wide.
QString item(const char *x2, const char *text, const char *mode = "0", const char *pitch = "0",
             const char *maximumLength = "0", const char *x = "10", const char *decoration = "")
{
    const QStringList fields{"0",    "6",        "0",  "0",  "data", x,     "20", x2,
                             "23.5", "0",        "0",  "0",  "0",    "ＭＳ 明朝", "10", decoration,
                             mode,   pitch,      "0",  text, "0",    maximumLength};
    return fields.join(u';') + u';';
}

TEST(TextFit, CondensesAWideTextDownToTheFloorThenOverflows)
{
    const struct
    {
        const char *x2;
        const char *text;
        const char *decoration;
        bool hasBox;
        int percent;
        bool overflows;
    } cases[] = {
        // No box: the far corner is the anchor.
        {"10", "山田太郎", "", false, 100, false},
        {"30", "山田太郎", "", true, 100, false},
        {"30", "", "", true, 100, false},
        // Ten characters, 35.278 mm, into 40 and 30 mm.
        {"50", "山田商事株式会社本店", "", true, 100, false},
        {"40", "山田商事株式会社本店", "", true, 85, false},
        // Thirteen, 45.861 mm, into 35 and 30 mm.
        {"45", "山田商事株式会社本店営業部", "", true, 76, false},
        {"40", "山田商事株式会社本店営業部", "", true, 65, false},
        // 45.86 mm into 25 mm needs 54 %: too wide even condensed.
        {"35", "山田商事株式会社本店営業部", "", true, 60, true},
        // A bold made up by the program is as wide as the regular face.
        {"35", "山田商事株式会社本店営業部", "太字", true, 60, true},
        {"50", "山田商事株式会社本店営業部", "太字", true, 87, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.x2) + " " + c.text);
        const TextFit fit = TextFit::ofItem(item(c.x2, c.text, "0", "0", "0", "10", c.decoration));
        EXPECT_EQ(fit.hasBox(), c.hasBox);
        EXPECT_EQ(fit.percent(), c.percent);
        EXPECT_EQ(fit.overflows(), c.overflows);
        EXPECT_FALSE(fit.cut());
    }
    const TextFit fit = TextFit::ofItem(item("40", ""), QStringLiteral("山田商事株式会社本店営業部"));
    EXPECT_EQ(fit.boxWidth(), Fixed4::fromInt(30));
    EXPECT_EQ(fit.boxLines(), 1);
    EXPECT_NEAR(fit.textWidth(), 13 * 25.4 * 10 / 72, 0.01);
}

TEST(TextFit, SteppedTextsFitByTheirStepsAndAreNeverCondensed)
{
    const struct
    {
        const char *x;
        const char *x2;
        const char *pitch;
        const char *text;
        bool hasBox;
        bool overflows;
    } cases[] = {
        {"10", "22", "4", "123", true, false},
        {"10", "22", "4", "1234", true, true},
        // Right-aligned: the anchor is the box's right end.
        {"22", "10", "-4", "123", true, false},
        {"22", "10", "-4", "1234", true, true},
        // A far corner behind the anchor is no box.
        {"22", "10", "4", "1", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pitch) + " " + c.text);
        const TextFit fit = TextFit::ofItem(item(c.x2, c.text, "0", c.pitch, "0", c.x));
        EXPECT_EQ(fit.hasBox(), c.hasBox);
        EXPECT_EQ(fit.overflows(), c.overflows);
        EXPECT_EQ(fit.percent(), 100);
    }
}

TEST(TextFit, MaximumLengthCutsBeforeMeasuring)
{
    const TextFit fit = TextFit::ofItem(item("40", "山田商事株式会社本店営業部", "0", "0", "8"));
    EXPECT_TRUE(fit.cut());
    EXPECT_EQ(fit.percent(), 100);
    EXPECT_FALSE(fit.overflows());
}

TEST(TextFit, VerticalRotatedAndUnreadableItemsHaveNoBox)
{
    for (const QString &line :
         {item("40", "山田商事株式会社本店営業部", "1"), item("40", "山田商事株式会社本店営業部", "4"),
          item("4x", "山田商事株式会社本店営業部"), item("40", "山田", "0", "0", "0", "abc")}) {
        const TextFit fit = TextFit::ofItem(line);
        EXPECT_FALSE(fit.hasBox()) << line.toStdString();
        EXPECT_FALSE(fit.overflows());
        EXPECT_EQ(fit.percent(), 100);
    }
}

} // namespace
