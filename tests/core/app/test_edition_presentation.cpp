/*
 * Tests EditionPresentation::forEdition, which returns for an edition code (10 to 60) the
 * captions, identity fields, visibility flags and data-button setup that the window applies.
 * Captions are looked up with captionOf. Visibility and data buttons are lists keyed by component
 * name, which the two local helpers search. Each test builds the presentation afresh and compares
 * single components, so the tests pin the entries they name, not whole lists.
 */
#include "app/Edition.h"
#include "app/EditionPresentation.h"

#include <gtest/gtest.h>

namespace {

// Returns the first button with a matching component, or nullptr so the caller can assert that it
// exists before dereferencing it.
const EditionPresentation::DataButton *button(const EditionPresentation &p, const char *name)
{
    for (const auto &b : p.dataButtons) {
        if (b.component == QLatin1String(name))
            return &b;
    }
    return nullptr;
}

// Scans the whole list, so a later entry for a component overrides an earlier one. An empty result
// means the edition says nothing about that component, and it then compares unequal to both true
// and false.
std::optional<bool> shown(const EditionPresentation &p, const char *name)
{
    std::optional<bool> result;
    for (const auto &v : p.visibility) {
        if (v.component == QLatin1String(name))
            result = v.shown;
    }
    return result;
}

// Each row pins the caption that one edition gives one component. Editions share some captions:
// edition 60's GroupBox9 reads "品名等" like edition 40, while edition 30 has "品名".
TEST(EditionPresentation, Captions)
{
    const struct
    {
        int edition;
        const char *component;
        const char *caption;
    } cases[] = {
        {10, "N25", "払込取扱票編集"},
        {20, "Button1", "送り状編集"},
        {10, "previewHint", "印刷プレビュー  払込取扱票をダブルクリックで編集"},
        {40, "previewHint", "印刷プレビュー  送り状をダブルクリックで編集"},
        {10, "companylist", "加入者名"},
        {30, "Button5", "ご依頼主検索"},
        {50, "companylist", "荷送人"},
        {10, "N13", "ご依頼人リスト(&C)"},
        {40, "TabSheet2", "お届け先リスト"},
        {10, "ActionPreviewEdit", "選択中のご依頼人を払込取扱票編集"},
        {50, "CategoryPanel3", "荷送人"},
        {10, "CategoryPanel4", "通信欄等"},
        {20, "N46", "チェックを入れたお届け先の品名を入れ替える"},
        {10, "ActionRirekiToCustomer", "履歴からご依頼人登録"},
        {40, "ActionRirekiToCustomer", "履歴からお届け先登録"},
        {60, "ActionRirekiToCustomer", "履歴からお届け先登録"},
        {60, "N43", "選択中のお届け先を修正"},
        {60, "companylist", "ご依頼主"},
        {60, "CheckBox3", "ご依頼主・品名・代金引換額を固定する"},
        {60, "Label15", "代金引換額:"},
        {60, "GroupBox9", "品名等"},
        {60, "Label6", "品名1"},
        {60, "Button1", "送り状編集"},
        {30, "CheckBox3", "ご依頼主・品名・代金引換額を固定する"},
        {30, "GroupBox9", "品名"},
        {40, "GroupBox9", "品名等"},
        {50, "Label2", "品名4"},
        {30, "Label15", "代金引換額:"},
        {20, "SpeedButton4", "品名リスト"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EditionPresentation::forEdition(c.edition).captionOf(QLatin1String(c.component)),
                  QString::fromUtf8(c.caption))
            << c.edition << " " << c.component;
    }
    // captionOf returns an empty string for a component the edition does not re-caption; edition
    // 10 leaves GroupBox9 alone.
    EXPECT_TRUE(
        EditionPresentation::forEdition(10).captionOf(QStringLiteral("GroupBox9")).isEmpty())
        << "edition 10 keeps the designed caption";
}

TEST(EditionPresentation, IdentityAndEdition60)
{
    // For edition 30, pictureControl and shownControl name different controls. Edition 50 uses a
    // picture control of its own.
    const EditionPresentation vindra = EditionPresentation::forEdition(30);
    EXPECT_EQ(vindra.title, QStringLiteral("送り状印刷ソフト・ヴィンドラ版"));
    EXPECT_EQ(vindra.iconFile, QStringLiteral("vindra.ico"));
    EXPECT_EQ(vindra.pictureControl, QStringLiteral("imageTamsel"));
    EXPECT_EQ(vindra.shownControl, QStringLiteral("ImageVindra"));
    EXPECT_EQ(vindra.banner, QStringLiteral("bar4.bmp"));
    EXPECT_EQ(EditionPresentation::forEdition(50).pictureControl, QStringLiteral("ImageQuenlo"));

    // Edition 60 keeps the title the program starts with and has pictures of its own.
    const EditionPresentation ferrowe = EditionPresentation::forEdition(60);
    // Compared against Editions::programTitle() rather than a fixed string, so edition 60's title
    // follows whatever the program starts with.
    EXPECT_EQ(ferrowe.title, Editions::programTitle());
    EXPECT_EQ(ferrowe.iconFile, QStringLiteral("ferrowe.ico"));
    EXPECT_EQ(ferrowe.pictureControl, QStringLiteral("ImageFerrowe"));
    EXPECT_EQ(ferrowe.banner, QStringLiteral("bar7.bmp"));
    EXPECT_EQ(ferrowe.defaultStyle, QStringLiteral("draymo.sle"));
}

TEST(EditionPresentation, Visibility)
{
    for (int edition : {10, 20, 30, 40, 50, 60}) {
        const EditionPresentation p = EditionPresentation::forEdition(edition);
        // amount holds for editions 10, 30 and 60. Those editions show fixkingaku and CheckBox4,
        // and every other edition hides CheckBox4 and also lists it in unticked.
        const bool amount = edition == 10 || edition == 30 || edition == 60;
        EXPECT_EQ(shown(p, "RadioGroup2"), edition == 60) << edition;
        EXPECT_EQ(shown(p, "Label11"), edition == 60) << edition;
        // Comparing with false requires an explicit hidden entry, because an empty optional would
        // fail. So configDateOpt1 and N22 are listed and hidden in every edition.
        EXPECT_EQ(shown(p, "configDateOpt1"), false) << edition;
        EXPECT_EQ(shown(p, "N22"), false) << edition;
        EXPECT_EQ(shown(p, "N24"), edition == 30 || edition == 60) << edition;
        EXPECT_EQ(shown(p, "fixitem5"), edition == 10) << edition;
        EXPECT_EQ(shown(p, "fixkingaku"), amount) << edition;
        EXPECT_EQ(shown(p, "CheckBox4"), amount) << edition;
        EXPECT_EQ(p.unticked.contains(QStringLiteral("CheckBox4")), !amount);
        EXPECT_EQ(shown(p, "DateTimePicker1"), edition == 50) << edition;
        EXPECT_EQ(shown(p, "Bevel3"), edition == 50) << edition;
    }
}

// Rows pair an edition and a button with its caption and slot. For example, edition 10's gbtn10
// reads "金額" in slot 141, while edition 60 hides gbtn10.
TEST(EditionPresentation, DataButtons)
{
    const struct
    {
        int edition;
        const char *component;
        const char *caption; // nullptr: hidden with slot 0
        int slot;
    } cases[] = {
        {10, "btn7", "TEL1", 8},         {30, "btn7", "TEL", 8},
        {30, "btn8", nullptr, 0},        {20, "btn10", nullptr, 0},
        {10, "sbtn1", "郵便番号1", 101}, {10, "sbtn11", "金額", 41},
        {20, "sbtn5", "氏名", 16},       {20, "sbtn9", nullptr, 0},
        {40, "sbtn9", "個数", 70},       {50, "sbtn11", nullptr, 0},
        {10, "gbtn10", "金額", 141},     {10, "gbtn11", nullptr, 0},
        {20, "gbtn1", "品　名1", 31},    {30, "gbtn1", "品 名1", 31},
        {20, "gbtn8", "12～14時", 62},   {30, "gbtn7", "引換金", 41},
        {30, "gbtn13", "19～21時", 66},  {40, "gbtn7", "保険金", 71},
        {40, "gbtn8", nullptr, 0},       {50, "gbtn7", "10時～12時", 61},
        {50, "gbtn14", "日付日", 123},   {60, "sbtn9", "個数", 70},
        {60, "gbtn5", "予定月", 22},     {60, "gbtn7", "保険金", 71},
        {60, "gbtn8", "引換金", 41},     {60, "gbtn9", "引換金入力", 35},
        {60, "gbtn10", nullptr, 0},
    };
    // Every listed button must be present even when hidden. A hidden button must have slot 0, and
    // its caption is not checked.
    for (const auto &c : cases) {
        const EditionPresentation presentation = EditionPresentation::forEdition(c.edition);
        const auto *b = button(presentation, c.component);
        ASSERT_NE(b, nullptr) << c.edition << " " << c.component;
        EXPECT_EQ(b->shown, c.caption != nullptr) << c.edition << " " << c.component;
        EXPECT_EQ(b->slot, c.slot) << c.edition << " " << c.component;
        if (c.caption)
            EXPECT_EQ(b->caption, QString::fromUtf8(c.caption)) << c.edition << " " << c.component;
    }
    // Counts only shown buttons whose names start with "gbtn". The bool adds as 0 or 1.
    int shownInEdition40 = 0;
    for (const auto &b : EditionPresentation::forEdition(40).dataButtons)
        shownInEdition40 += b.component.startsWith(QLatin1String("gbtn")) && b.shown;
    EXPECT_EQ(shownInEdition40, 7) << "four item names plus 予定月, 予定日 and 保険金";
}

} // namespace
