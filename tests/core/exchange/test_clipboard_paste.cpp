/*
 * Checks two readers of pasted text. FreeTextPaste turns a "key = value" line into numbered slot
 * texts and writes them into a style's item lines. OrderMailReader pulls name, postal code,
 * address, telephone groups and goods out of an order mail. The FreeTextPaste tests go from
 * parsing one line with read to the full apply, which changes the list of lines behind a
 * StyleItemServices in place. Each OrderMailReader test starts from the shared Mail text, edits
 * one line, and checks both the Outcome and the OrderMail fields; a refused read must leave the
 * OrderMail as it was.
 */
#include "ExchangeTestHelpers.h"

#include "exchange/FreeTextPaste.h"
#include "exchange/OrderMailReader.h"
#include "style/StyleItemServices.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using SlotText = FreeTextPaste::SlotText;
using Parts = QList<SlotText>;

// Prints a SlotText as its slot number, a colon and its text, so gtest failure messages show
// readable parts.
void PrintTo(const SlotText &part, std::ostream *out)
{
    *out << part.slot << ':' << part.text.toStdString();
}

TEST(FreeTextPaste, EachKeyWordSplitsItsValueIntoItsSlots)
{
    // Each case pairs one pasted line with the slot/text parts read should return. An address
    // splits at its first digit: "東京都千代田区丸の内" goes to slot 3 and "1-2-3" to slot 4. A telephone
    // splits at hyphens into slots 7, 8 and 9, and fewer groups leave the earlier slots empty. An
    // unknown key such as "お名前" gives no parts. Slot 19 expects only the first 14 characters of
    // the order value. Surrounding spaces are trimmed from both key and value.
    const struct
    {
        const char *line;
        Parts parts;
    } cases[] = {
        {"住所 = 東京都千代田区丸の内1-2-3", {{3, "東京都千代田区丸の内"}, {4, "1-2-3"}}},
        {"住所 = 東京都千代田区", {{3, "東京都千代田区"}}},
        // The first digit as last character: no split.
        {"住所=中央区銀座7", {{3, "中央区銀座7"}}},
        {"お届け先住所 = 大阪市北区梅田 3-1", {{3, "大阪市北区梅田"}, {4, "3-1"}}},
        {"電話 = 03-1234-5678", {{7, "03"}, {8, "1234"}, {9, "5678"}}},
        {"電話番号=03-12345678", {{7, "03"}, {8, ""}, {9, "12345678"}}},
        {"電話=0312345678", {{7, ""}, {8, ""}, {9, "0312345678"}}},
        {"郵便番号 = 100-0001", {{1, "100"}, {2, "0001"}}},
        {"郵便番号 = 1000001", {{1, ""}, {2, "1000001"}}},
        {"  氏名 =  山田 太郎  ", {{5, "山田 太郎"}}},
        {"フリガナ = ヤマダ タロウ", {{6, "ヤマダ タロウ"}}},
        {"注文 = 123456-20261212-0001234", {{19, "123456-2026121"}}},
        // Without "=" the whole line is the value.
        {"氏名", {{5, "氏名"}}},
        {"お名前 = 山田", {}},
        // The first key takes the whole value, so no key after it matches.
        {"氏名フリガナ = ヤマダ", {{5, "ヤマダ"}}},
    };
    for (const auto &c : cases) {
        // Names the case's line in any failure, since one test covers every key.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FreeTextPaste::read(QString::fromUtf8(c.line)), c.parts);
    }
}

// The style starts as a header and one item line for slot 5. apply must replace that item's text,
// add items for slots 7, 8 and 9, and skip both the blank line and the line with no known key.
// CRLF and LF both end a line.
TEST(FreeTextPaste, PastesEveryLineIntoTheStyleCreatingMissingItems)
{
    const QString header = QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;");
    // Section 1 of an item line is its slot (5 here), and section 19 is its text ("old"), which
    // the test reads back below.
    const QString nameItem = QStringLiteral(
        "1;5;7;8;data;12.5;20;0;0;0.5;-0.5;15;255;ＭＳ ゴシック;10;太字;0;2.5;65280;old;1;9;");
    QStringList lines{header, nameItem};
    StyleItemServices items(lines);

    FreeTextPaste::apply(QStringLiteral("氏名 = 山田;太郎\r\n\r\n電話 = 03-1234-5678\n何もない行"),
                         items);

    // Maps each item's slot to its text; mid(1) skips the header line.
    QMap<int, QString> texts;
    for (const QString &line : lines.mid(1))
        texts.insert(line.section(u';', 1, 1).toInt(), line.section(u';', 19, 19));
    // Five lines: the header, the updated slot-5 item, and one new item each for slots 7, 8 and 9.
    EXPECT_EQ(lines.size(), 5);
    // The ASCII ";" in the pasted name is expected as a full-width "；", since ";" separates the
    // sections of an item line.
    EXPECT_EQ(texts.value(5), QStringLiteral("山田；太郎"));
    EXPECT_EQ(texts.value(7), QStringLiteral("03"));
    EXPECT_EQ(texts.value(8), QStringLiteral("1234"));
    EXPECT_EQ(texts.value(9), QStringLiteral("5678"));
}

// A sample order mail with CRLF line ends; the tests below copy it and replace one line to make
// each case.
const QString Mail = QStringLiteral("ご注文ありがとうございます。\r\n"
                                    "[送付先]  山田 太郎 (ヤマダ タロウ) 様\r\n"
                                    "  〒100-0001 東京都千代田区千代田1-1 千代田ハイツ101\r\n"
                                    "(TEL) 090-1234-5678\r\n"
                                    "[商品]\r\n"
                                    "  特選りんご 5kg  \r\n"
                                    "以上\r\n");

// The name is the text after "[送付先]" up to "(", trailing space included. The postal code splits at
// its hyphen, the address is what follows it, and the goods line is trimmed.
TEST(OrderMailReader, ReadsTheShippingBlockAndTheItem)
{
    OrderMail mail;
    ASSERT_EQ(OrderMailReader::read(Mail, {}, mail), OrderMailReader::Outcome::Read);
    EXPECT_EQ(mail.name, QStringLiteral("山田 太郎 "));
    ASSERT_TRUE(mail.zipCode);
    EXPECT_EQ(mail.zipCode->first, QStringLiteral("100"));
    EXPECT_EQ(mail.zipCode->second, QStringLiteral("0001"));
    EXPECT_EQ(mail.address, QStringLiteral("東京都千代田区千代田1-1 千代田ハイツ101"));
    EXPECT_EQ(mail.tel[0], QStringLiteral("090"));
    EXPECT_EQ(mail.tel[1], QStringLiteral("1234"));
    EXPECT_EQ(mail.tel[2], QStringLiteral("5678"));
    EXPECT_EQ(mail.goods, QStringLiteral("特選りんご 5kg"));

    // The same OrderMail is read into again; with leavePrefectureOut the leading "東京都" is dropped
    // from the address.
    OrderMailReader::Options leaveOut;
    leaveOut.leavePrefectureOut = true;
    ASSERT_EQ(OrderMailReader::read(Mail, leaveOut, mail), OrderMailReader::Outcome::Read);
    EXPECT_EQ(mail.address, QStringLiteral("千代田区千代田1-1 千代田ハイツ101"));
}

TEST(OrderMailReader, NameLineWithoutBracketGivesAnEmptyName)
{
    QString text = Mail;
    text.replace(QStringLiteral("(ヤマダ タロウ)"), QString());
    OrderMail mail;
    // A name set beforehand shows that a read without the bracketed reading empties the name
    // instead of keeping the old value.
    mail.name = QStringLiteral("前の名前");
    ASSERT_EQ(OrderMailReader::read(text, {}, mail), OrderMailReader::Outcome::Read);
    EXPECT_TRUE(mail.name.isEmpty());
}

TEST(OrderMailReader, AddressLineWithoutPostalMarkKeepsTheHeldCodeAndItsHyphens)
{
    QString text = Mail;
    text.replace(QStringLiteral("〒100-0001 "), QString());
    OrderMail mail;
    ASSERT_EQ(OrderMailReader::read(text, {}, mail), OrderMailReader::Outcome::Read);
    // Without "〒", zipCode stays unset and the whole line after its leading spaces is the address.
    EXPECT_FALSE(mail.zipCode);
    EXPECT_EQ(mail.address, QStringLiteral("東京都千代田区千代田1-1 千代田ハイツ101"));

    // A bare "100-0001 " before the address equals options.currentZipCode, so it is expected not
    // to stay in the address.
    text.replace(QStringLiteral("東京都"), QStringLiteral("100-0001 東京都"));
    OrderMailReader::Options options;
    options.currentZipCode = {QStringLiteral("100"), QStringLiteral("0001")};
    ASSERT_EQ(OrderMailReader::read(text, options, mail), OrderMailReader::Outcome::Read);
    EXPECT_EQ(mail.address, QStringLiteral("東京都千代田区千代田1-1 千代田ハイツ101"));
}

TEST(OrderMailReader, TelephoneGroups)
{
    const struct
    {
        const char *line;
        const char *groups[3];
    } cases[] = {
        {"(TEL)012-345-6789", {"012", "345", "6789"}},
        {"(TEL) 03-1234-5678", {"03", "1234", "5678"}},
        {"0123456789", {"012", "456", "89"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        QString text = Mail;
        // Only the TEL line of the sample mail is replaced, so every other block still reads.
        text.replace(QStringLiteral("(TEL) 090-1234-5678"), QString::fromUtf8(c.line));
        OrderMail mail;
        ASSERT_EQ(OrderMailReader::read(text, {}, mail), OrderMailReader::Outcome::Read);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(mail.tel[i], QString::fromUtf8(c.groups[i]));
    }
}

// Only a prefecture at the very start is removed. "東京都府中市" loses only "東京都", and "京都府京都市" loses
// only "京都府". A prefecture name later in the text, or none at all, leaves the address unchanged.
TEST(OrderMailReader, PrefectureIsLeftOutOnlyWhereTheAddressStartsWithIt)
{
    const struct
    {
        const char *address;
        const char *without;
    } cases[] = {
        {"東京都千代田区丸の内1-1", "千代田区丸の内1-1"},
        {"神奈川県横浜市西区1-1", "横浜市西区1-1"},
        {"東京都府中市宮町1-1", "府中市宮町1-1"},
        {"京都府京都市中京区", "京都市中京区"},
        {"千代田区丸の内 東京都ビル", "千代田区丸の内 東京都ビル"},
        {"札幌市中央区", "札幌市中央区"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OrderMailReader::withoutPrefecture(QString::fromUtf8(c.address)),
                  QString::fromUtf8(c.without));
}

// A text with no "[商品]", no "[送付先]" or no text at all is NotOrderMail. It is CutShort when "[商品]"
// comes before "[送付先]", or when nothing follows "[商品]" but a line end. In every case the name set
// before the read must survive, so a refused read writes nothing.
TEST(OrderMailReader, MissingOrTooLateMarkersAreRefused)
{
    const struct
    {
        const char *text;
        OrderMailReader::Outcome outcome;
    } cases[] = {
        {"[送付先] 山田 (ヤマダ)\n〒100-0001 東京都\n(TEL)03-1-2\n",
         OrderMailReader::Outcome::NotOrderMail},
        {"[商品]\nりんご\n", OrderMailReader::Outcome::NotOrderMail},
        {"", OrderMailReader::Outcome::NotOrderMail},
        {"[商品]\nりんご\n[送付先] 山田 (ヤマダ)\n〒100-0001 東京都",
         OrderMailReader::Outcome::CutShort},
        {"[送付先] 山田 (ヤマダ)\n〒100-0001 東京都\n(TEL)03-1-2\n[商品]",
         OrderMailReader::Outcome::CutShort},
        {"[送付先] 山田 (ヤマダ)\n〒100-0001 東京都\n(TEL)03-1-2\n[商品]\r\n",
         OrderMailReader::Outcome::CutShort},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        OrderMail mail;
        mail.name = QStringLiteral("前の名前");
        EXPECT_EQ(OrderMailReader::read(QString::fromUtf8(c.text), {}, mail), c.outcome);
        EXPECT_EQ(mail.name, QStringLiteral("前の名前"));
    }
}

} // namespace
