/*
 * Tests the waybill composer against throwaway address and members SQLite files and a style made
 * of one text item per slot. Bench builds these files, seeds destination 1 and a complete company
 * row 2, and fills every slot with "old". Each test calls `addMember` before `currentData` when it
 * needs an item row, then checks two things: the session's single-data lines, and the text that
 * `slot()` reads back from the style. Because untouched slots still read "old", a test can tell a
 * slot that was cleared from one that was never written.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "style/StyleItemServices.h"
#include "style/TextItemLine.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"
#include "waybill/WaybillComposer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gives gtest a readable, quoted UTF-8 form of QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

namespace L = SingleDataLine;

// The saved single-data file that the file-mode tests compose from; ORVANEL_FIXTURES must expand
// to a string literal for the concatenation to compile.
const QString Fixture = QStringLiteral(ORVANEL_FIXTURES "/waybill/singledata.txt");
// A single backslash, expected in front of amounts when yenMark is on; for example, Yen + "3000"
// gives "\3000".
const QString Yen = QStringLiteral("\\");

// Every slot the composition writes, and two it never writes (7, 124).
const QList<int> StyleSlots{1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
                            13,  14,  16,  18,  19,  20,  21,  22,  23,  28,  29,  30,
                            31,  32,  33,  34,  35,  41,  51,  52,  53,  61,  62,  63,
                            64,  65,  66,  67,  70,  71,  101, 102, 103, 104, 105, 106,
                            108, 109, 110, 116, 121, 122, 123, 124, 141, 151, 152, 153};

// The defaults give an item row for sender 2 with daibiki "1500" and no time slot; tests override
// single fields with designated initialisers.
struct MemberRow
{
    QString companyId = QStringLiteral("2");
    QString uriage = QStringLiteral("0");
    QString timeSelect;
    QString daibiki = QStringLiteral("1500");
    QString kg = QStringLiteral("0");
};

// Fresh database files and a style that has one text item for each slot in
// StyleSlots, every item holding "old". Destination 1 lives in 東京; sender 2
// is a complete company row, senders 1, 3 and 4 are the seeded names.
class Bench
{
public:
    // Members are built in declaration order, so root exists before makeFolders reads its path,
    // and session exists before items and composer take it.
    explicit Bench(int edition)
        : folders(makeFolders(root.path()))
        , session(Editions::byCode(edition), folders, dialogs)
        , items(session.styleLines)
        , composer(session, items)
    {
        // The folders must exist before the database files can be created inside them.
        QDir().mkpath(folders.database);
        QDir().mkpath(folders.confFolder());
        createAddressDb(folders.addressDbPath());
        createMembersDb(folders.membersDbPath());
        // The first address row, which the tests address as destination 1.
        exec(folders.addressDbPath(),
             "INSERT INTO address(NAMAE1,namae2,zipcode,area,city,location,building,tel) "
             "VALUES(?,?,?,?,?,?,?,?)",
             {"山田", "太郎", "1000005", "東京都", "千代田区", "丸の内1-1", "髙橋ビル",
              "03-1234-5678"});
        // Only company 2 gets a full address and account fields; the other seeded companies keep
        // names such as 会社名3 that the tests expect.
        exec(folders.addressDbPath(),
             "UPDATE company SET NAMAE1=?,ZIPCODE=?,AREA=?,CITY=?,LOCATION=?,BUILDING=?,TEL=?,"
             "tagchr1=?,tagchr2=?,tagchr3=? WHERE ID=2",
             {"オルベニ商店", "5300001", "大阪府", "大阪市北区", "梅田1-2", "梅田ビル3F",
              "06-1111-2222", "00120", "7", "123456"});
        // Replaces the style with a header and one item per slot, each holding "old" in field 20,
        // the field that `slot()` reads.
        session.styleLines = {QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;")};
        for (int slot : StyleSlots)
            session.styleLines.append(
                QStringLiteral("0;%1;0;0;char;10;10;10;10;0;0;0;0;ＭＳ 明朝;12;;0;0;0;old;0;0;")
                    .arg(slot));
    }

    // The first column takes `kind`, or the session's edition code when `kind` is 0; passing
    // another code adds a row for a different edition.
    void addMember(const MemberRow &row, int kind = 0)
    {
        exec(folders.membersDbPath(),
             "INSERT INTO memberitem VALUES(1,?,?,?,'書籍','文具','雑貨','食品','未使用',"
             "'2024/3/15',?,?,'2',?,'','30000','')",
             {kind ? kind : session.editionCode(), row.companyId, row.uriage, row.timeSelect,
              row.daibiki, row.kg});
    }

    // Returns field 20 of the first item whose field 2 equals the number, and records a test
    // failure with an empty result when no item matches.
    QString slot(int number) const
    {
        for (const QString &line : session.styleLines) {
            const TextItemLine item(line);
            if (item.field(2) == QString::number(number))
                return item.field(20);
        }
        ADD_FAILURE() << "no item for slot " << number;
        return {};
    }
    // value() gives an empty string past the end, so a short list reads as empty lines instead of
    // crashing.
    QString line(int n) const { return session.singleData.value(n); }

    // Address-book mode with sender 3 selected and 5 March 2024 as the print date, with the box
    // flag off, so slots 121 to 123 get filled.
    static CompositionOptions addressBook()
    {
        CompositionOptions options;
        options.addressBook = true;
        options.selectedSenderId = QStringLiteral("3");
        options.printDate = {QDate(2024, 3, 5), false};
        return options;
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    AppFolders folders;
    Session session;
    StyleItemServices items;
    WaybillComposer composer;

private:
    // Every folder lies under the temporary root, so each Bench starts from empty files.
    static AppFolders makeFolders(const QString &root)
    {
        AppFolders folders;
        folders.install = root + QStringLiteral("/install");
        folders.work = root + QStringLiteral("/work");
        folders.database = root + QStringLiteral("/database");
        folders.exeBaseName = QStringLiteral("orvanel");
        return folders;
    }

    // Each call opens its own connection, so the statement runs apart from any connection the
    // composer holds.
    static void exec(const QString &path, const char *sql, const QVariantList &values)
    {
        SQLiteDatabase(path).execSQL(QString::fromUtf8(sql), values);
    }
};

// Composes destination 1 with its item row and checks every single-data line, then the slot texts
// the lines are split into.
TEST(WaybillComposer, DestinationFillsTheLinesOfTheWaybill)
{
    Bench bench(20);
    bench.addMember({});
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());

    // Starts from LineCount empty strings, so any line the composer fills unexpectedly makes the
    // comparison fail.
    QStringList expected(L::LineCount);
    expected[0] = expected[12] = QStringLiteral("1000005");
    expected[1] = QStringLiteral("東京都千代田区丸の内1-1髙橋ビル");
    expected[2] = expected[15] = QStringLiteral("03-1234-5678");
    expected[3] = expected[8] = QStringLiteral("山田太郎");
    expected[7] = QStringLiteral("1");
    expected[13] = QStringLiteral("東京都千代田区");
    expected[14] = QStringLiteral("丸の内1-1");
    expected[16] = QStringLiteral("0");
    expected[17] = QStringLiteral("書籍");
    expected[18] = QStringLiteral("文具");
    expected[19] = QStringLiteral("雑貨");
    expected[20] = QStringLiteral("食品"); // the fifth item name is not read
    expected[22] = QStringLiteral("2024/3/15");
    expected[25] = QStringLiteral("1500");
    expected[26] = QStringLiteral("2"); // a weight of "0" stays empty
    expected[29] = QStringLiteral("30000");
    expected[32] = QStringLiteral("オルベニ商店");
    expected[33] = QStringLiteral("5300001");
    expected[34] = QStringLiteral("大阪府大阪市北区梅田1-2");
    expected[35] = QStringLiteral("梅田ビル3F");
    expected[36] = QStringLiteral("06-1111-2222");
    expected[38] = QStringLiteral("00120");
    expected[39] = QStringLiteral("7");
    expected[40] = QStringLiteral("123456");
    expected[41] = QStringLiteral("髙橋ビル");
    EXPECT_EQ(bench.session.singleData, expected);

    // Zip codes split 3+4 ("1000005" gives "100" and "0005"), the sender telephone splits at the
    // hyphens, and the row date "2024/3/15" goes unpadded into 21 to 23. The print date goes
    // zero-padded into 121 to 123. Slots 7, 124 and 28 are never written.
    const std::pair<int, QString> slotTexts[] = {
        {1, "100"},
        {2, "0005"},
        {3, "東京都千代田区"},
        {4, "丸の内1-1"},
        {5, "髙橋ビル"},
        {6, "山田太郎"},
        {11, "530"},
        {12, "0001"},
        {13, "大阪府大阪市北区梅田1-2"},
        {14, "梅田ビル3F"},
        {16, "オルベニ商店"},
        {18, "06"},
        {19, "1111"},
        {20, "2222"},
        {21, "2024"},
        {22, "3"},
        {23, "15"},
        {31, "書籍"},
        {34, "食品"},
        {35, "1500"}, // a waybill's second amount slot
        {51, "00120"},
        {52, "7"},
        {53, "123456"},
        {70, "2"},
        {71, "30000"},
        {101, "100"},
        {102, "0005"},
        {103, "東京都千代田区"},
        {104, "丸の内1-1"},
        {105, "髙橋ビル"},
        {106, "山田太郎"},
        {116, "オルベニ商店"},
        {151, "00120"},
        {152, "7"},
        {153, "123456"},
        {121, "2024"},
        {122, "03"},
        {123, "05"},
        {7, "old"},
        {124, "old"},
        {28, "old"},
    };
    // Each mismatch names its slot, so one run reports every wrong slot.
    for (const auto &[slot, text] : slotTexts)
        EXPECT_EQ(bench.slot(slot), text) << "slot " << slot;
}

// Runs one composition per edition, checking how each one splits the telephone, shows the amount
// with or without the yen mark, and marks the time slot.
TEST(WaybillComposer, EditionDecidesTelephoneAmountAndTimeSlotMark)
{
    const struct
    {
        int edition;
        MemberRow row;
        bool yen;
        QString slot8;
        QString slot9;
        QString amount; // slots 41 and 141; an amount of nothing has no yen mark alone
        int marked;     // 0: no slot of 61 to 67 marked
    } cases[] = {
        {10, {.timeSelect = "午前中"}, true, "03", "1234", "", 0},
        {10, {.uriage = "3000", .timeSelect = "午前中"}, true, "03", "1234", Yen + "3000", 0},
        {20, {.timeSelect = "午前中"}, false, "03", "1234", "1500", 61},
        {20, {.timeSelect = "20時\uFF5E21時"}, false, "03", "1234", "1500", 66},
        {30, {.timeSelect = "20時\uFF5E21時", .daibiki = "0"}, true, "0312345678", "", "", 0},
        {30, {.timeSelect = "午前中"}, true, "0312345678", "", Yen + "1500", 62},
        {30, {.timeSelect = "午前中"}, false, "0312345678", "", "1500", 62},
        {40, {.timeSelect = "午前中"}, false, "03", "1234", "1500", 0},
        {50, {.timeSelect = "10時\uFF5E12時"}, false, "03", "1234", "1500", 61},
        {60, {.timeSelect = "午前中", .daibiki = ""}, true, "03", "1234", "", 0},
    };
    // A fresh Bench for each case keeps the editions from sharing database files or style text.
    for (const auto &c : cases) {
        Bench bench(c.edition);
        bench.addMember(c.row);
        CompositionOptions options = Bench::addressBook();
        options.yenMark = c.yen;
        bench.composer.currentData(QStringLiteral("1"), options);
        const std::string label = std::to_string(c.edition) + ' ' + c.row.timeSelect.toStdString();
        EXPECT_EQ(bench.slot(8), c.slot8) << label;
        EXPECT_EQ(bench.slot(9), c.slot9) << label;
        // Edition 30 puts the whole number "0312345678" into slot 8 and leaves 9 and 10 empty; the
        // other editions split it 03/1234/5678.
        EXPECT_EQ(bench.slot(10), c.edition == 30 ? QString() : QStringLiteral("5678")) << label;
        // Slots 108 and 110 are split the same way for every edition.
        EXPECT_EQ(bench.slot(108), QStringLiteral("03")) << label;
        EXPECT_EQ(bench.slot(110), QStringLiteral("5678")) << label;
        EXPECT_EQ(bench.slot(41), c.amount) << label;
        EXPECT_EQ(bench.slot(141), c.amount) << label;
        // Slot 35: the payment slip's fifth message line (the row has none),
        // a waybill's second amount slot.
        EXPECT_EQ(bench.slot(35), c.edition == 10 ? QString() : c.amount) << label;
        // At most one of slots 61 to 67 holds the mark U+3007; every other one is emptied, not
        // left as "old".
        for (int slot = 61; slot <= 67; ++slot)
            EXPECT_EQ(bench.slot(slot), slot == c.marked ? QStringLiteral("\u3007") : QString())
                << label << " slot " << slot;
    }
}

// The Bench runs edition 60 with rows of kinds 40 and 60, so a daibiki of "600" proves the row
// matching the edition was read.
TEST(WaybillComposer, EachEditionReadsItsOwnItemRow)
{
    Bench bench(60);
    bench.addMember({.daibiki = "800"}, 40);
    bench.addMember({.daibiki = "600"}, 60);
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.line(L::Daibiki), QStringLiteral("600"));
    EXPECT_EQ(bench.line(L::Uriage), QStringLiteral("0"));
}

// An empty destination id fills only the selected sender's name (sender 3), keeps all LineCount
// lines, and empties slots 1 to 6 instead of leaving "old".
TEST(WaybillComposer, WithoutDestinationOnlyTheSelectedSenderIsFilled)
{
    Bench bench(40);
    bench.addMember({});
    bench.composer.currentData(QString(), Bench::addressBook());
    for (int n = 0; n < L::LineCount; ++n) {
        if (n != L::SenderName)
            EXPECT_TRUE(bench.line(n).isEmpty()) << n;
    }
    EXPECT_EQ(bench.session.singleData.size(), L::LineCount);
    EXPECT_EQ(bench.line(L::SenderName), QStringLiteral("会社名3"));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(bench.slot(slot), QString()) << slot;
}

// The ids "", "0", "-2" and "abc" all fall back to sender 1, while "4" selects sender 4. A
// fallback never reports a missing sender.
TEST(WaybillComposer, SenderBelowOneIsTheFirstSender)
{
    Bench bench(40);
    for (const char *id : {"", "0", "-2", "abc", "4"}) {
        bench.composer.setSenderData(QString::fromUtf8(id));
        const QString expected = QString::fromUtf8(id) == QStringLiteral("4")
                                     ? QStringLiteral("会社名4")
                                     : QStringLiteral("会社名1");
        EXPECT_EQ(bench.line(L::SenderName), expected) << id;
        EXPECT_EQ(bench.slot(16), expected) << id;
        EXPECT_EQ(bench.slot(116), expected) << id;
    }
    EXPECT_EQ(bench.composer.missingSenderId(), QString());
    // A destination whose item row names no sender prints sender 1.
    bench.addMember({.companyId = ""});
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.line(L::SenderName), QStringLiteral("会社名1"));
}

// Company 9 has no row, so its id is reported and the shipper slot is emptied. Choosing an
// existing sender afterwards clears the report.
TEST(WaybillComposer, ASenderThatIsGoneIsNamedAndLeavesTheShipperEmpty)
{
    Bench bench(40);
    bench.addMember({.companyId = "9"});
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.composer.missingSenderId(), QStringLiteral("9"));
    EXPECT_EQ(bench.slot(16), QString());
    bench.composer.setSenderData(QStringLiteral("2"));
    EXPECT_EQ(bench.composer.missingSenderId(), QString());
}

// The first composition runs without fixed items, so its names and amount are what switching fixed
// items off brings back.
TEST(WaybillComposer, FixedItemsReplaceTheDestinationsAndComeBackWhenSwitchedOff)
{
    Bench bench(30);
    bench.addMember({});
    CompositionOptions options = Bench::addressBook();
    options.yenMark = true;
    bench.composer.currentData(QStringLiteral("1"), options);

    // With fixed items on, the selected sender 3 replaces the row's sender 2, and the five names
    // and "980" replace the row's items and amount.
    options.fixedItems = true;
    options.fixedTexts = {{"固定1", "固定2", "固定3", "固定4", "固定5"}, "980"};
    bench.composer.currentData(QStringLiteral("1"), options);
    EXPECT_EQ(bench.line(L::SenderName), QStringLiteral("会社名3")); // not the row's sender 2
    EXPECT_EQ(bench.line(L::ItemName5), QStringLiteral("固定5"));
    EXPECT_EQ(bench.line(L::Daibiki), QStringLiteral("980"));
    EXPECT_EQ(bench.slot(31), QStringLiteral("固定1"));
    EXPECT_EQ(bench.slot(35), Yen + QStringLiteral("980")) << "the amount, not item 5, on a waybill";
    EXPECT_EQ(bench.slot(41), Yen + QStringLiteral("980"));

    // Switched off: the names and amount of the last composition without them.
    bench.composer.applyFixedItems(false, options.fixedTexts);
    EXPECT_EQ(bench.line(L::ItemName1), QStringLiteral("書籍"));
    EXPECT_EQ(bench.line(L::ItemName5), QString());
    EXPECT_EQ(bench.line(L::Daibiki), QStringLiteral("1500"));
    EXPECT_EQ(bench.slot(31), QStringLiteral("書籍"));
    EXPECT_EQ(bench.slot(41), QStringLiteral("1500")); // no yen mark here
    EXPECT_EQ(bench.slot(141), QStringLiteral("1500"));

    // Applied directly, the fixed amount lands in slot 41 as "980" without the yen mark that the
    // yenMark composition added.
    bench.composer.applyFixedItems(true, options.fixedTexts);
    EXPECT_EQ(bench.slot(34), QStringLiteral("固定4"));
    EXPECT_EQ(bench.slot(41), QStringLiteral("980"));
}

// In file mode the lines come from the fixture, not the databases: the destination id read back is
// "5" even though "1" is passed. The box flag is on, so slots 121 to 123 are empty.
TEST(WaybillComposer, FileModeComposesTheSavedWaybill)
{
    Bench bench(20);
    bench.composer.setDataFile(Fixture);
    CompositionOptions options;
    options.selectedSenderId = QStringLiteral("2");
    options.yenMark = true;
    options.printDate = {QDate(2024, 3, 5), true};
    bench.composer.currentData(QStringLiteral("1"), options);

    EXPECT_EQ(bench.line(L::DestinationId), QStringLiteral("5"));
    EXPECT_EQ(bench.line(L::SenderName), QStringLiteral("オルベニ商店"));
    const std::pair<int, QString> slotTexts[] = {
        {1, "123"},    {2, "45"},    {5, "髙橋ビル①"}, {6, "山田太郎"}, {8, "03"},
        {9, "1234"},   {10, "5678"}, {21, "2024"},     {22, "3"},       {23, ""},
        {41, ""},      {141, ""},    {63, "\u3007"},   {61, ""},        {70, "2"},
        {71, "30000"}, {121, ""},    {122, ""},        {123, ""},
    };
    for (const auto &[slot, text] : slotTexts)
        EXPECT_EQ(bench.slot(slot), text) << "slot " << slot;
}

// A file that does not exist still yields LineCount lines, the fixed texts and sender 1. In
// edition 10 the fixed amount goes to the uriage line.
TEST(WaybillComposer, FileModeWithAMissingOrShortFileStillGivesEveryLine)
{
    Bench bench(10);
    const QString path = bench.root.filePath(QStringLiteral("short.txt"));
    bench.composer.setDataFile(path);
    CompositionOptions options;
    options.fixedItems = true;
    options.fixedTexts = {{"通信1", "", "", "", "通信5"}, "3000"};

    bench.composer.currentData(QString(), options);
    EXPECT_EQ(bench.session.singleData.size(), L::LineCount);
    EXPECT_EQ(bench.line(L::Uriage), QStringLiteral("3000"));
    EXPECT_EQ(bench.line(L::SenderName), QStringLiteral("会社名1"));

    // 35 lines hold the sender's name line but not its account lines.
    for (int size : {9, 35}) {
        // Only the name line is set, and slot 6 must show it whatever the file's length.
        QStringList lines(size);
        lines[L::Name] = QStringLiteral("井上");
        ASSERT_TRUE(SingleDataFile::write(path, lines));
        bench.composer.currentData(QString(), options);
        EXPECT_EQ(bench.session.singleData.size(), L::LineCount) << size;
        EXPECT_EQ(bench.slot(6), QStringLiteral("井上")) << size;
        EXPECT_EQ(bench.slot(35), QStringLiteral("通信5")) << size;
        EXPECT_EQ(bench.slot(53), QString()) << size; // was "old"
    }
}

// A batch held across two compositions must still see a change written through another connection
// between them.
TEST(WaybillComposer, BatchKeepsTheFilesOpenAndSeesEveryChange)
{
    Bench bench(20);
    bench.addMember({});
    WaybillComposer::Batch batch(bench.composer);
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.slot(6), QStringLiteral("山田太郎"));
    EXPECT_EQ(bench.slot(16), QStringLiteral("オルベニ商店"));

    SQLiteDatabase(bench.folders.addressDbPath())
        .execSQL(QStringLiteral("UPDATE address SET NAMAE1='佐藤' WHERE ID=1"));
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.slot(6), QStringLiteral("佐藤太郎"));
    EXPECT_EQ(bench.slot(31), QStringLiteral("書籍"));
}

// A batch reads each sender once while the address file stays as it is, yet
// every label shows its own sender as it stands when the label is composed:
// after a change in the middle of the batch, after a deletion, and in the next batch.
TEST(WaybillComposer, BatchServesNoStaleSender)
{
    // Item row 1 names sender 2, while fixed items switch the sender to the selected sender 3.
    Bench bench(20);
    bench.addMember({}); // destination 1 sends as sender 2
    const CompositionOptions own = Bench::addressBook();
    CompositionOptions selected = own;
    selected.fixedItems = true; // sends as the selected sender 3
    // Each change runs through a connection of its own, as another program's write would.
    const auto change = [&](const char *sql) {
        SQLiteDatabase(bench.folders.addressDbPath()).execSQL(QString::fromUtf8(sql));
    };
    change("UPDATE company SET NAMAE1='三番商店' WHERE ID=3");
    {
        WaybillComposer::Batch batch(bench.composer);
        // Alternating between sender 2 and sender 3 inside one batch must not mix up their names.
        for (const auto &[options, sender] :
             {std::pair{own, "オルベニ商店"}, std::pair{selected, "三番商店"},
              std::pair{own, "オルベニ商店"}}) {
            bench.composer.currentData(QStringLiteral("1"), options);
            EXPECT_EQ(bench.slot(16), QString::fromUtf8(sender));
        }
        // A rename in the middle of the batch must show on the next label.
        change("UPDATE company SET NAMAE1='改名商店' WHERE ID=2");
        bench.composer.currentData(QStringLiteral("1"), own);
        EXPECT_EQ(bench.slot(16), QStringLiteral("改名商店"));
        EXPECT_EQ(bench.composer.missingSenderId(), QString());
        // After the deletion, sender 2 is reported missing and the shipper slot is emptied.
        change("DELETE FROM company WHERE ID=2");
        bench.composer.currentData(QStringLiteral("1"), own);
        EXPECT_EQ(bench.composer.missingSenderId(), QStringLiteral("2"));
        EXPECT_EQ(bench.slot(16), QString());
    }
    // Re-inserted under the same id after the batch has ended; the next batch must show the new
    // name.
    change("INSERT INTO company(ID,NAMAE1) VALUES(2,'新商店')");
    WaybillComposer::Batch next(bench.composer);
    bench.composer.currentData(QStringLiteral("1"), own);
    EXPECT_EQ(bench.slot(16), QStringLiteral("新商店"));
}

// Style lines are split on ';', so the slot gets a full-width '；' while the single-data line keeps
// the ASCII one. Slot 1 reading "100" shows the later fields did not shift.
TEST(WaybillComposer, ValueHoldingASemicolonStaysInItsLine)
{
    Bench bench(40);
    SQLiteDatabase(bench.folders.addressDbPath())
        .execSQL(QStringLiteral("UPDATE address SET NAMAE1='A;B' WHERE ID=1"));
    bench.composer.currentData(QStringLiteral("1"), Bench::addressBook());
    EXPECT_EQ(bench.line(L::Name), QStringLiteral("A;B太郎"));
    EXPECT_EQ(bench.line(L::Zip), QStringLiteral("1000005"));
    EXPECT_EQ(bench.slot(6), QStringLiteral("A；B太郎"));
    EXPECT_EQ(bench.slot(1), QStringLiteral("100"));
}

// setPrintDate works without a composition: 9 December 2031 gives "2031", "12" and "09", and
// setting the box flag empties all three slots.
TEST(WaybillComposer, PrintDateSlotsFollowTheDateAndItsBox)
{
    Bench bench(50);
    bench.composer.setPrintDate({QDate(2031, 12, 9), false});
    EXPECT_EQ(bench.slot(121), QStringLiteral("2031"));
    EXPECT_EQ(bench.slot(122), QStringLiteral("12"));
    EXPECT_EQ(bench.slot(123), QStringLiteral("09"));
    bench.composer.setPrintDate({QDate(2031, 12, 9), true});
    for (int slot : {121, 122, 123})
        EXPECT_EQ(bench.slot(slot), QString()) << slot;
}

// clearSlots empties slots 1 to 120 and leaves 121 and above at "old".
TEST(WaybillComposer, StartUpClearsSlotsUpTo120)
{
    Bench bench(10);
    bench.composer.clearSlots();
    for (int slot : {1, 7, 28, 67, 116})
        EXPECT_EQ(bench.slot(slot), QString()) << slot;
    for (int slot : {121, 141, 153})
        EXPECT_EQ(bench.slot(slot), QStringLiteral("old")) << slot;
}

// Items whose field 2 is 28 or 29 get their first field set to "0" and field 20 emptied, with
// every other field kept. Item 27 and the header stay as they were.
TEST(WaybillComposer, DateItemsLoseTheirTextAndFrameMark)
{
    const QString header = QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;");
    const QString other = QStringLiteral("1;27;0;0;char;1;2;3;4;0;0;0;0;F;9;;0;0;0;keep;0;0;");
    QStringList lines{header,
                      QStringLiteral("1;29;5;6;data;1;2;3;4;0;0;0;0;F;9;太字;1;2;3;令和6;1;8;"),
                      other, QStringLiteral("1;28;0;0;char;1;2;3;4;0;0;0;0;F;9;;0;0;0;6;0;0;"),
                      QStringLiteral("1;29;0;0;char;1;2;3;4;0;0;0;0;F;9;;0;0;0;second;0;0;")};
    WaybillComposer::resetDateItems(lines);
    EXPECT_EQ(
        lines,
        (QStringList{header, QStringLiteral("0;29;5;6;data;1;2;3;4;0;0;0;0;F;9;太字;1;2;3;;1;8;"),
                     other, QStringLiteral("0;28;0;0;char;1;2;3;4;0;0;0;0;F;9;;0;0;0;;0;0;"),
                     QStringLiteral("0;29;0;0;char;1;2;3;4;0;0;0;0;F;9;;0;0;0;;0;0;")}));
}

} // namespace

namespace {

// A caption item has 0 in field 2, so it falls outside the slots that clearSlots empties and keeps
// its text, while slot 6 is still cleared.
TEST(WaybillComposer, ClearingTheSlotsKeepsTheFormsOwnCaptions)
{
    Bench bench(40);
    const QString caption =
        QStringLiteral("0;0;0;0;char;5;5;5;5;0;0;0;0;ＭＳ 明朝;9;;0;0;0;お届け先;1;0;");
    bench.session.styleLines.insert(1, caption);
    bench.composer.clearSlots();
    EXPECT_EQ(bench.session.styleLines.at(1), caption);
    EXPECT_EQ(bench.slot(6), QString());
}

} // namespace
