/*
 * Checks SlipNumber against a table of inputs. problem returns an empty string for an accepted
 * waybill number, or a message of which only the start is compared. It accepts full-width digits
 * and hyphens as typed, while normalized reduces such input to twelve ASCII digits. hasCheckDigit
 * tells per edition whether the remainder-by-seven check is on.
 */
#include "orders/SlipNumber.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *number;
    bool checkDigit;
    const char *problemStart; // empty: accepted
};

TEST(SlipNumber, TwelveDigitsEndingInTheRemainderOfTheFirstElevenBySeven)
{
    const Case cases[] = {
        {"123456789013", true, ""},               // 12345678901 % 7 == 3
        {"１２３４-５６７８-９０１３", true, ""}, // as typed: full width, hyphens
        {"123456789014", true, "伝票番号のチェックデジットが合いません"},
        {"12345678901", true, "伝票番号は12桁です"},
        {"1234567890133", true, "伝票番号は12桁です"},
        {"12345678901A", true, "伝票番号は数字で"},
        {"", true, "伝票番号が入力されていません"},
        // A carrier that numbers otherwise: the check switched off.
        {"123456789014", false, ""},
        {"98765", false, ""},
        {"ABC123", false, "伝票番号は数字で"},
    };
    for (const Case &c : cases) {
        const QString problem = SlipNumber::problem(QString::fromUtf8(c.number), c.checkDigit);
        const QString expected = QString::fromUtf8(c.problemStart);
        // An empty expected start demands an empty problem. Otherwise only the prefix is compared,
        // so the wording after it may change.
        EXPECT_TRUE(expected.isEmpty() ? problem.isEmpty() : problem.startsWith(expected))
            << c.number << " -> " << problem.toStdString();
    }
    EXPECT_EQ(SlipNumber::normalized(QStringLiteral("１２３４-５６７８ ９０１３")),
              QStringLiteral("123456789013"));
    EXPECT_FALSE(SlipNumber::hasCheckDigit(10));
    EXPECT_TRUE(SlipNumber::hasCheckDigit(20));
    EXPECT_TRUE(SlipNumber::hasCheckDigit(60));
}

} // namespace
