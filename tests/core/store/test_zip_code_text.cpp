/*
 * Checks ZipCodeText on postal codes as people type them. normalized removes hyphen-like marks,
 * ASCII and ideographic spaces and a leading postal mark, and turns full-width digits into ASCII
 * digits. isComplete accepts exactly seven digits, and looksLikeCode tells a typed code from a
 * place name. Each case runs all three functions on one typed text.
 */
#include "store/ZipCodeText.h"

#include <gtest/gtest.h>

namespace {

struct TypedCode
{
    const char *typed;
    const char *normalized;
    bool complete;
    bool codeLike;
};

TEST(ZipCodeText, TypedCodesBecomeTheirDigits)
{
    // looksLikeCode is true only when something is left after removal and all of it is digits. "〒"
    // alone and "100a005" are not codes, and "丸の内１丁目" only has its digit widened.
    const TypedCode cases[] = {
        {"1000005", "1000005", true, true},
        {"100-0005", "1000005", true, true},
        {"100 0005", "1000005", true, true},
        {"１０００００５", "1000005", true, true},
        {"１００－０００５", "1000005", true, true},
        {"１００ー０００５", "1000005", true, true}, // long-vowel mark typed for a hyphen
        {"100\u30000005", "1000005", true, true},    // ideographic space
        {" 100-0005 ", "1000005", true, true},
        {"〒100-0005", "1000005", true, true}, // the postal mark written before it
        {"〒 １００－０００５", "1000005", true, true},
        {"〒", "", false, false},
        {"100-000", "100000", false, true},
        {"100-00051", "10000051", false, true},
        {"１００", "100", false, true},
        {"", "", false, false},
        {"-", "", false, false},
        {"丸の内１丁目", "丸の内1丁目", false, false}, // a place name stays a place name
        {"100a005", "100a005", false, false},
    };
    for (const TypedCode &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString code = ZipCodeText::normalized(typed);
        EXPECT_EQ(code, QString::fromUtf8(c.normalized)) << c.typed;
        EXPECT_EQ(ZipCodeText::isComplete(code), c.complete) << c.typed;
        EXPECT_EQ(ZipCodeText::looksLikeCode(typed), c.codeLike) << c.typed;
    }
}

TEST(ZipCodeText, TheNoticeNamesTheTypedCode)
{
    // The notice is the fixed message, then CRLF, then the text exactly as typed.
    EXPECT_EQ(ZipCodeText::notSevenDigitsMessage(QStringLiteral("100-000")),
              QStringLiteral("郵便番号は7桁の数字で入力してください。\r\n100-000"));
}

} // namespace
