/*
 * Checks that splitPrefecture cuts an address line into the prefecture it starts with and the rest
 * of the line. A line with no leading prefecture, or an empty line, gives an empty prefecture, and
 * the rest is then the whole line.
 */
#include "addressbook/Prefectures.h"

#include <gtest/gtest.h>

namespace {

TEST(Prefectures, AnAddressLineSplitsAtTheFirstPrefectureInCodeOrder)
{
    const struct
    {
        const char *line;
        const char *prefecture;
        const char *rest;
    } cases[] = {
        {"東京都千代田区丸の内", "東京都", "千代田区丸の内"},
        {"北海道", "北海道", ""},
        // "東京都府中市" also holds "京都府"; Tokyo's code comes first.
        {"東京都府中市", "東京都", "府中市"},
        {"府中市宮西町", "", "府中市宮西町"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        const PrefectureSplit split = splitPrefecture(QString::fromUtf8(c.line));
        EXPECT_EQ(split.prefecture, QString::fromUtf8(c.prefecture)) << c.line;
        EXPECT_EQ(split.rest, QString::fromUtf8(c.rest)) << c.line;
    }
}

} // namespace
