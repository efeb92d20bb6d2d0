/*
 * Exercises the single-waybill data editor and paper switching. DataEditFields converts between
 * the dialog's fields and the fixed list of data lines, and the edition decides which line holds
 * the amount. DataEditLayout decides per edition which fields the dialog shows and which time slot
 * it preselects. The PaperDesk fixture builds a session with four paper style files so
 * PaperVariants can be driven end to end: saving the current paper, opening another, and writing
 * the typed fields and the sender into numbered text-item slots. ScriptedDialogs records each
 * dialog shown and answers from a queue.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "style/StyleDocument.h"
#include "style/StyleItemServices.h"
#include "style/TextItemLine.h"
#include "text/Fixed4.h"
#include "text/TextFile.h"
#include "waybill/DataEditFields.h"
#include "waybill/DataEditLayout.h"
#include "waybill/PaperVariants.h"
#include "waybill/SingleDataLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace L = SingleDataLine;

// Every dialog field is filled. The third goods entry is empty, and timeSlot and kg are set so the
// tests can show that neither is stored.
DataEditFields typedFields()
{
    DataEditFields f;
    f.namae = QStringLiteral("山田太郎");
    f.yubin1 = QStringLiteral("100");
    f.yubin2 = QStringLiteral("0005");
    f.address1 = QStringLiteral("東京都千代田区");
    f.address2 = QStringLiteral("丸の内1-1");
    f.address3 = QStringLiteral("髙橋ビル");
    f.tel = {QStringLiteral("03"), QStringLiteral("1234"), QStringLiteral("5678")};
    f.goods = {QStringLiteral("書籍"), QStringLiteral("文具"), QString(), QStringLiteral("食品"),
               QStringLiteral("五")};
    f.kingaku = QStringLiteral("12800");
    f.month = QStringLiteral("3");
    f.day = QStringLiteral("15");
    f.timeSlot = QStringLiteral("午前中");
    f.num = QStringLiteral("2");
    f.value = QStringLiteral("30000");
    f.kg = QStringLiteral("5");
    return f;
}

TEST(DataEditFields, StoredLinesReadBackAndLeaveTheOtherLinesAlone)
{
    // Starts from LineCount empty lines, plus three lines that storeInto must leave alone.
    QStringList lines(L::LineCount);
    lines[L::DestinationId] = QStringLiteral("17");
    lines[L::SenderName] = QStringLiteral("ドレイモ商店");
    lines[L::Uriage] = QStringLiteral("keep");
    const DataEditFields typed = typedFields();
    // Under edition 40 the amount goes to Daibiki, which is why Uriage keeps its old value.
    typed.storeInto(lines, 40);

    // The two zip parts are joined without a separator: "100" + "0005".
    EXPECT_EQ(lines[L::Zip], QStringLiteral("1000005"));
    EXPECT_EQ(lines[L::Tel], QStringLiteral("03-1234-5678"));
    // The date is stored as year/month/day, and an empty year gives "/3/15".
    EXPECT_EQ(lines[L::ArriveDate], QStringLiteral("/3/15"));
    EXPECT_EQ(lines[L::Daibiki], QStringLiteral("12800"));
    EXPECT_EQ(lines[L::Uriage], QStringLiteral("keep")) << "line 16 is edition 10's amount";
    EXPECT_EQ(lines[L::ItemName5], QStringLiteral("五"));
    EXPECT_EQ(lines[L::Address3], QStringLiteral("髙橋ビル"));
    EXPECT_EQ(lines[L::DestinationId], QStringLiteral("17"));
    EXPECT_EQ(lines[L::SenderName], QStringLiteral("ドレイモ商店"));
    EXPECT_EQ(lines[L::Kg], QString()) << "the weight is never stored";

    // Reading the stored lines back gives every typed field except the time slot and the weight.
    DataEditFields expected = typed;
    expected.timeSlot.clear(); // the dialog decides the time slot on opening
    expected.kg.clear();
    EXPECT_EQ(DataEditFields::fromLines(lines, 40), expected);
}

TEST(DataEditFields, EdgesOfTheLines)
{
    // Three empty telephone fields give "--"; an empty date "//".
    QStringList lines{QStringLiteral("only line 0")};
    // storeInto grows a short list to LineCount and keeps the lines already there.
    DataEditFields().storeInto(lines, 10);
    EXPECT_EQ(lines.size(), L::LineCount);
    EXPECT_EQ(lines[0], QStringLiteral("only line 0"));
    EXPECT_EQ(lines[L::Tel], QStringLiteral("--"));
    EXPECT_EQ(lines[L::ArriveDate], QStringLiteral("//"));

    lines[L::Uriage] = QStringLiteral("15000");
    lines[L::Daibiki] = QStringLiteral("999");
    lines[L::Zip] = QStringLiteral("10000051");
    lines[L::Tel] = QStringLiteral("0312345678");
    // The edition picks the amount's line: 10 reads Uriage, 30 reads Daibiki.
    EXPECT_EQ(DataEditFields::fromLines(lines, 10).kingaku, QStringLiteral("15000"));
    EXPECT_EQ(DataEditFields::fromLines(lines, 30).kingaku, QStringLiteral("999"));
    const DataEditFields read = DataEditFields::fromLines(lines, 30);
    EXPECT_EQ(read.yubin2, QStringLiteral("0005")) << "only characters 4 to 7";
    // A telephone number without dashes lands whole in the first part, and the others stay empty.
    EXPECT_EQ(read.tel[0], QStringLiteral("0312345678"));
    EXPECT_EQ(read.tel[1], QString());
    // A list of 41 lines has no building line.
    EXPECT_EQ(DataEditFields::fromLines(QStringList(41, QStringLiteral("x")), 40).address3,
              QString());
}

struct TimeSlotCase
{
    int edition;
    const char *stored;
    std::optional<int> selection; // nothing: stays as it was; -1: none
};

TEST(DataEditLayout, OpeningSelectsTheStoredTimeSlot)
{
    // The same stored text depends on the edition. "印刷しない" clears the selection in 30 and 50 but
    // leaves 40 alone. Text that is empty or unknown, and every case in editions 10, 40 and 60
    // (none of which shows a time slot), leave the selection as it was.
    const TimeSlotCase cases[] = {
        {20, "希望しない", 6},
        {20, "20時～21時", 5},
        {30, "指定なし", 0},
        {30, "印刷しない", -1},
        {30, "19時～21時", 5},
        {30, "20時～21時", std::nullopt},
        {30, "", std::nullopt},
        {50, "希望なし", 5},
        {50, "印刷しない", -1},
        {10, "午前中", std::nullopt},
        {40, "印刷しない", std::nullopt},
        {60, "指定なし", std::nullopt},
    };
    for (const TimeSlotCase &c : cases) {
        EXPECT_EQ(
            DataEditLayout::forEdition(c.edition).timeSlotSelection(QString::fromUtf8(c.stored)),
            c.selection)
            << c.edition << ' ' << c.stored;
    }
}

TEST(DataEditLayout, FieldsShownPerEdition)
{
    struct Shown
    {
        int edition;
        bool amount, year, timeSlot, count, weight, value, goods5;
    };
    // Columns follow Shown's field order. showsYear is false in every row, and showsDate is
    // checked below as true for every edition but 10.
    const Shown table[] = {
        {10, true, false, false, false, false, false, true},
        {20, false, false, true, false, false, false, false},
        {30, true, false, true, false, false, false, false},
        {40, false, false, false, true, false, true, false},
        {50, false, false, true, true, false, false, false},
        {60, true, false, false, true, false, true, false},
    };
    for (const Shown &row : table) {
        const DataEditLayout l = DataEditLayout::forEdition(row.edition);
        SCOPED_TRACE(row.edition);
        EXPECT_EQ(l.showsAmount, row.amount);
        EXPECT_EQ(l.showsYear, row.year);
        EXPECT_EQ(l.showsTimeSlot, row.timeSlot);
        EXPECT_EQ(l.showsCount, row.count);
        EXPECT_EQ(l.showsWeight, row.weight);
        EXPECT_EQ(l.showsValue, row.value);
        EXPECT_EQ(l.showsGoods5, row.goods5);
        EXPECT_EQ(l.showsDate, row.edition != 10);
    }
    // Edition 10 relabels its five items, edition 30 names its amount, and edition 50 gives an
    // empty label list.
    EXPECT_EQ(DataEditLayout::forEdition(10).itemLabels.last(), QStringLiteral("通信欄5"));
    EXPECT_EQ(DataEditLayout::forEdition(30).amountLabel, QStringLiteral("代金引換額"));
    EXPECT_TRUE(DataEditLayout::forEdition(50).itemLabels.isEmpty())
        << "edition 50 keeps the designed item labels";
    EXPECT_EQ(DataEditLayout::forEdition(50).note,
              QStringLiteral("荷送人は印刷設定タブの荷送人で設定できます。"));
}

// A work folder with the four paper files, each one text item per slot the
// switch writes, and the loaded style opened from the first.
class PaperDesk : public ::testing::Test
{
protected:
    // One text item per slot is written into every paper file. CodAmountSlot is not in the list,
    // so the prompt test can watch that item being created.
    static constexpr int Slots[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 16,
                                    18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 41, 70, 71};

    // Members are built in declaration order, so the session sees mRoot and mDialogs ready. The
    // lambdas capture this, so mFields assigned at the end of the constructor is what the switch
    // reads, and each redraw is counted.
    PaperDesk()
        : mSession(Editions::byCode(60), folders(mRoot.path()), mDialogs)
        , mStyle(mSession)
        , mItems(mSession.styleLines)
        , mPapers(
              mSession, mStyle, mItems, [this] { return mFields; }, [this] { ++mRedraws; })
    {
        QDir().mkpath(mSession.folders().styleFolder());
        QDir().mkpath(mSession.folders().install + QStringLiteral("/style"));
        for (int variant = 0; variant < 4; ++variant) {
            // Each file starts with one header line, and item() skips it with mid(1).
            QStringList lines{QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;")};
            for (int slot : Slots)
                lines.append(itemLine(slot, QStringLiteral("old")));
            // All four variants get identical content, so tests tell papers apart by path and
            // style name.
            EXPECT_TRUE(TextFile::writeLines(stylePath(PaperVariants::styleFile(variant)), lines));
        }
        mSession.styleName = QStringLiteral("draymo.sle");
        EXPECT_TRUE(mStyle.open(stylePath(mSession.styleName)));
        mFields = typedFields();
    }

    // TextItemLine numbers fields from 1: field 2 is the slot, field 6 the x position and field 20
    // the text. .arg(x, text) fills %2 and %3 in one call.
    static QString itemLine(int slot, const QString &text, const QString &x = QStringLiteral("10"))
    {
        return QStringLiteral("0;%1;0;0;char;%2;10;10;10;0;0;0;0;ＭＳ 明朝;12;;0;0;0;%3;0;0;")
            .arg(slot)
            .arg(x, text);
    }
    QString stylePath(const QString &file) const
    {
        return mSession.folders().styleFolder() + u'/' + file;
    }
    std::optional<TextItemLine> item(int slot) const
    {
        // Returns the first item line whose slot matches.
        for (const QString &line : mSession.styleLines.mid(1)) {
            if (TextItemLine(line).field(2) == QString::number(slot))
                return TextItemLine(line);
        }
        return std::nullopt;
    }
    QString slotText(int slot) const
    {
        const auto found = item(slot);
        // The "(no item)" marker keeps an absent item apart from an item with empty text.
        return found ? found->field(20) : QStringLiteral("(no item)");
    }

    // The install, work and database folders go under the temporary root, and the style folder is
    // derived from them through folders().
    static AppFolders folders(const QString &root)
    {
        AppFolders f;
        f.install = root + QStringLiteral("/install");
        f.work = root + QStringLiteral("/work");
        f.database = root + QStringLiteral("/database");
        f.exeBaseName = QStringLiteral("ferrowe_xe2");
        return f;
    }

    QTemporaryDir mRoot;
    ScriptedDialogs mDialogs;
    Session mSession;
    StyleDocument mStyle;
    StyleItemServices mItems;
    DataEditFields mFields;
    int mRedraws = 0;
    // Declared last because its constructor takes the session, style and item services.
    PaperVariants mPapers;
};

TEST_F(PaperDesk, SwitchSavesThePreviousPaperFirstAndPutsTheFieldsOnTheNewOne)
{
    // An item moved on the first paper.
    mItems.dataselect(6);
    mItems.held().x = Fixed4::parse(QStringLiteral("55.5"));
    mItems.chchange();

    // The current waybill's sender data fills sender slots 11 to 20 on the new paper.
    mSession.singleData = QStringList(L::LineCount);
    mSession.singleData[L::SenderName] = QStringLiteral("ドレイモ商店");
    mSession.singleData[L::SenderZip] = QStringLiteral("5300001");
    mSession.singleData[L::SenderAddress1] = QStringLiteral("大阪府大阪市北区梅田1-2");
    mSession.singleData[L::SenderTel] = QStringLiteral("06-1111-2222");

    mPapers.selectPaper(1);
    EXPECT_EQ(mStyle.path(), stylePath(QStringLiteral("d_draymo.sle")));
    EXPECT_EQ(mSession.styleName, QStringLiteral("d_draymo.sle"));
    const TextFile::ReadResult first = TextFile::readLines(stylePath(QStringLiteral("draymo.sle")));
    ASSERT_TRUE(first.ok);
    bool moved = false;
    // The x positions are compared as Fixed4 values, so "55.5" and "55.5000" count as equal.
    for (const QString &line : first.lines)
        moved = moved || (TextItemLine(line).field(2) == u"6" &&
                          Fixed4::parse(TextItemLine(line).field(6)) ==
                              Fixed4::parse(QStringLiteral("55.5")));
    EXPECT_TRUE(moved) << "the item moved on the first paper reached its file";

    // Slot 21 gets the empty year. Slots 11 and 12 split the sender zip into 530 and 0001, and
    // slot 14 is empty because only the first sender address line is given.
    const std::pair<int, const char *> expected[] = {
        {1, "100"},
        {2, "0005"},
        {3, "東京都千代田区"},
        {4, "丸の内1-1"},
        {5, "髙橋ビル"},
        {6, "山田太郎"},
        {8, "03"},
        {9, "1234"},
        {10, "5678"},
        {21, ""},
        {22, "3"},
        {23, "15"},
        {31, "書籍"},
        {32, "文具"},
        {33, ""},
        {34, "食品"},
        {41, "12800"},
        {70, "2"},
        {71, "30000"},
        // The sender of the current waybill.
        {11, "530"},
        {12, "0001"},
        {13, "大阪府大阪市北区梅田1-2"},
        {14, ""},
        {16, "ドレイモ商店"},
        {18, "06"},
        {19, "1111"},
        {20, "2222"},
    };
    for (const auto &[slot, text] : expected)
        EXPECT_EQ(slotText(slot), QString::fromUtf8(text)) << "slot " << slot;
    EXPECT_GE(mRedraws, 1);
}

TEST_F(PaperDesk, VariantOutsideTheTableReopensTheCurrentPaper)
{
    mPapers.selectPaper(2);
    // 7 is outside variants 0 to 3, so the current paper, variant 2, is reopened and the fields
    // are written onto it again.
    mPapers.selectPaper(7);
    EXPECT_EQ(mSession.styleName, QStringLiteral("draymo2.sle"));
    EXPECT_EQ(mStyle.path(), stylePath(QStringLiteral("draymo2.sle")));
    EXPECT_EQ(slotText(6), QStringLiteral("山田太郎"));
}

TEST_F(PaperDesk, MissingPaperLeavesAnEmptyStyle)
{
    QFile::remove(stylePath(QStringLiteral("d_draymo2.sle")));
    mPapers.selectPaper(3);
    // After the failed open only the header line remains and an error dialog is shown, while the
    // previous paper's file is left in place.
    EXPECT_EQ(mSession.styleLines.size(), 1) << "header only";
    EXPECT_FALSE(mDialogs.shown().isEmpty()) << "the failed open is reported";
    EXPECT_TRUE(QFile::exists(stylePath(QStringLiteral("draymo.sle"))));
}

// The amount itself is the waybill's: the composition prints it in the slot.
TEST_F(PaperDesk, AmountPromptGivesTheAmountAndReadiesSlot35AndCancellingChangesNothing)
{
    const QStringList before = mSession.styleLines;
    // With no scripted answer the prompt counts as cancelled, and styleLines stays unchanged.
    EXPECT_EQ(mPapers.inputCodAmount(), std::nullopt) << "unscripted: cancelled";
    EXPECT_EQ(mSession.styleLines, before);
    ASSERT_EQ(mDialogs.shown().size(), 1);
    EXPECT_EQ(mDialogs.shown()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(mDialogs.shown()[0].text, QStringLiteral("引換金入力"));

    ASSERT_EQ(slotText(PaperVariants::CodAmountSlot), QStringLiteral("(no item)"));
    // The queued answer is returned, and the slot's item is created and left selected.
    mDialogs.queueAnswer(QStringLiteral("8800"));
    EXPECT_EQ(mPapers.inputCodAmount(), QStringLiteral("8800"));
    EXPECT_NE(slotText(PaperVariants::CodAmountSlot), QStringLiteral("(no item)"))
        << "the item is created where the paper has none";
    EXPECT_EQ(mItems.selectedSlot(), PaperVariants::CodAmountSlot);
}

} // namespace
