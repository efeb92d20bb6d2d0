/*
 * Builds, for one edition code, the description of how the main window's components read and
 * appear: captions by component name, visibility flags, check boxes to untick, and data buttons
 * with their slots. forEdition seeds two captions and two visibility entries, then calls
 * addIdentity, addWording, addItemArea and addDataButtons in that order, each appending to the
 * same lists. A component can receive several captions, and captionOf returns the last one
 * appended, so a later step overrides an earlier one. ActionRirekiToCustomer is appended last
 * because its text reads the CategoryPanel2 caption that addWording sets.
 */
#include "app/EditionPresentation.h"

#include "app/Edition.h"

namespace {

using Caption = EditionPresentation::Caption;
using DataButton = EditionPresentation::DataButton;

// The three wordings of lists and commands: payment slips (10), waybills
// addressed to a destination (20 to 40), and edition 50's consignor wording.
struct Wording
{
    // There is one text per component group, in the order addWording hands them out.
    const char *companylist, *button5, *list, *listEdit, *previewEdit, *newEntry;
    const char *panel2, *panel3, *panel4, *exchange, *deleteChecked;
};

constexpr Wording PaymentSlipWording{"加入者名",
                                     "加入者名検索",
                                     "ご依頼人リスト",
                                     "選択中のご依頼人を修正",
                                     "選択中のご依頼人を払込取扱票編集",
                                     "ご依頼人を新規登録",
                                     "ご依頼人",
                                     "受領証側",
                                     "通信欄等",
                                     "チェックを入れたご依頼人の通信欄を入れ替える",
                                     "チェックを入れたご依頼人を削除"};
constexpr Wording WaybillWording{"ご依頼主",
                                 "ご依頼主検索",
                                 "お届け先リスト",
                                 "選択中のお届け先を修正",
                                 "選択中のお届け先を送り状編集",
                                 "お届け先を新規登録",
                                 "お届け先",
                                 "ご依頼主",
                                 "品名等",
                                 "チェックを入れたお届け先の品名を入れ替える",
                                 "チェックを入れたお届け先を削除"};
constexpr Wording ConsignorWording{"荷送人",
                                   "荷送人検索",
                                   "お届け先リスト",
                                   "選択中のお届け先を修正",
                                   "選択中のお届け先を送り状編集",
                                   "お届け先を新規登録",
                                   "お届け先",
                                   "荷送人",
                                   "品名等",
                                   "チェックを入れたお届け先の品名を入れ替える",
                                   "チェックを入れたお届け先を削除"};

// Only 10 and 50 have their own wording; every other code, 60 included, gets the waybill wording.
const Wording &wordingOf(int edition)
{
    if (edition == 10)
        return PaymentSlipWording;
    return edition == 50 ? ConsignorWording : WaybillWording;
}

void addWording(EditionPresentation &p, const Wording &w)
{
    // Component names are Latin-1, and the texts are UTF-8 literals from this source.
    const auto add = [&p](const char *component, const char *text) {
        p.captions.append({QString::fromLatin1(component), QString::fromUtf8(text)});
    };
    add("companylist", w.companylist);
    add("Button5", w.button5);
    add("TabSheet2", w.list);
    // N13 alone gets the list text with the suffix "(&C)"; N27 and TabSheet2 get it plain.
    p.captions.append({QStringLiteral("N13"), QString::fromUtf8(w.list) + QStringLiteral("(&C)")});
    add("N27", w.list);
    add("ActionAtesakiEdit", w.listEdit);
    add("ActionPreviewEdit", w.previewEdit);
    add("ActionNewAtesaki", w.newEntry);
    add("CategoryPanel2", w.panel2);
    add("CategoryPanel3", w.panel3);
    add("CategoryPanel4", w.panel4);
    // N44 and N46 get the same exchange text.
    add("N44", w.exchange);
    add("N46", w.exchange);
    add("Actionrenzokudelete", w.deleteChecked);
}

// The item area: the fixed-items check box, the item labels and which of the
// amount, fifth item, yen mark and print-date controls an edition shows.
void addItemArea(EditionPresentation &p)
{
    const int e = p.edition;
    const auto caption = [&p](const char *component, const QString &text) {
        p.captions.append({QString::fromLatin1(component), text});
    };
    const auto show = [&p](std::initializer_list<const char *> components, bool shown) {
        for (const char *component : components)
            p.visibility.append({QString::fromLatin1(component), shown});
    };
    // Edition 60 prints cash-on-delivery papers too, so its amount is fixed with the items.
    const bool amount = e == 10 || e == 30 || e == 60;
    // For example, edition 40 falls through to "ご依頼主・品名を固定する", while 50 names the 荷送人.
    const char *itemFix = e == 10              ? "加入者名・通信欄・金額を固定する"
                          : e == 30 || e == 60 ? "ご依頼主・品名・代金引換額を固定する"
                          : e == 50            ? "荷送人・品名を固定する"
                                               : "ご依頼主・品名を固定する";
    caption("CheckBox3", QString::fromUtf8(itemFix));
    // Edition 10 keeps its item-area labels; every other edition gets the 品名 labels below.
    if (e != 10) {
        caption("GroupBox9",
                e == 30 || e == 50 ? QStringLiteral("品名") : QStringLiteral("品名等"));
        // The labels are in reverse numeric order on purpose of the mapping here: Label6 gets 品名1,
        // Label5 品名2, Label3 品名3 and Label2 品名4.
        const char *labels[] = {"Label6", "Label5", "Label3", "Label2"};
        for (int i = 0; i < 4; ++i)
            caption(labels[i], QStringLiteral("品名%1").arg(i + 1));
        caption("N21", QStringLiteral("品名リスト"));
        caption("SpeedButton4", QStringLiteral("品名リスト"));
    }
    // Only 30 and 60 relabel Label15. Edition 10 shows Label15 with the caption it already has.
    if (e == 30 || e == 60)
        caption("Label15", QStringLiteral("代金引換額:"));
    show({"Label7", "fixitem5"}, e == 10);
    show({"Label15", "fixkingaku", "CheckBox4"}, amount);
    // Where the amount controls are hidden, CheckBox4 is also put on the untick list.
    if (!amount)
        p.unticked.append(QStringLiteral("CheckBox4"));
    show({"RadioGroup2", "Label11"}, e == 60);
    // configDateOpt1 is hidden in every edition.
    show({"configDateOpt1"}, false);
    // The print-date controls appear only in edition 50.
    show({"Label19", "DateTimePicker1", "Label40", "CheckBox2", "Bevel3"}, e == 50);
}

struct ButtonRow
{
    const char *caption;
    // The slot number of the data behind the button; 0 with a nullptr caption means the button is
    // hidden.
    int slot; // 0 with a caption of nullptr: hidden
};

// Numbering restarts at 1 on each call, so "btn" rows become btn1, btn2 and so on. A nullptr row
// still uses up its number and yields a hidden entry with slot 0.
void addButtons(EditionPresentation &p, const char *prefix, std::initializer_list<ButtonRow> rows)
{
    int number = 0;
    for (const ButtonRow &row : rows) {
        const QString component = QString::fromLatin1(prefix) + QString::number(++number);
        if (row.caption)
            p.dataButtons.append({component, QString::fromUtf8(row.caption), row.slot, true});
        else
            p.dataButtons.append({component, QString(), 0, false});
    }
}

void addDataButtons(EditionPresentation &p)
{
    const int e = p.edition;
    // Edition 30 has a single TEL button, btn7 on slot 8, with btn8 and btn9 hidden. btn10 is
    // hidden in every edition.
    const bool oneTel = e == 30;
    addButtons(p, "btn",
               {{"郵便番号1", 1},
                {"郵便番号2", 2},
                {"住所1", 3},
                {"住所2", 4},
                {"住所3", 5},
                {"氏名", 6},
                {oneTel ? "TEL" : "TEL1", 8},
                {oneTel ? nullptr : "TEL2", 9},
                {oneTel ? nullptr : "TEL3", 10},
                {nullptr, 0}});
    // Edition 10 gets 11 sbtn and 14 gbtn entries with its payment-slip slots, then returns before
    // the waybill buttons.
    if (e == 10) {
        addButtons(p, "sbtn",
                   {{"郵便番号1", 101},
                    {"郵便番号2", 102},
                    {"住所1", 103},
                    {"住所2", 104},
                    {"住所3", 105},
                    {"氏名", 106},
                    {"口座番号1", 151},
                    {"口座番号2", 152},
                    {"口座番号3", 153},
                    {"加入者名", 116},
                    {"金額", 41}});
        addButtons(p, "gbtn",
                   {{"通信欄1", 31},
                    {"通信欄2", 32},
                    {"通信欄3", 33},
                    {"通信欄4", 34},
                    {"通信欄5", 35},
                    {"加入者名", 16},
                    {"口座番号1", 51},
                    {"口座番号2", 52},
                    {"口座番号3", 53},
                    {"金額", 141},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0}});
        return;
    }
    // Only 40, 50 and 60 show the 個数 button (sbtn9, slot 70).
    const bool pieces = e == 40 || e == 50 || e == 60;
    addButtons(p, "sbtn",
               {{"郵便番号1", 11},
                {"郵便番号2", 12},
                {"住所1", 13},
                {"住所2", 14},
                {"氏名", 16},
                {"TEL1", 18},
                {"TEL2", 19},
                {"TEL3", 20},
                {pieces ? "個数" : nullptr, 70},
                {nullptr, 0},
                {nullptr, 0}});
    // Edition 30's item label has an ASCII space; the others have a full-width one.
    const char *item = e == 30 ? "品 名%1" : "品　名%1";
    // The QByteArrays own the label texts and first holds pointers into them, so items must
    // outlive the addButtons calls in the switch.
    QList<QByteArray> items;
    for (int i = 1; i <= 4; ++i)
        items.append(QByteArray(item).replace("%1", QByteArray::number(i)));
    const ButtonRow first[] = {{items[0].constData(), 31},
                               {items[1].constData(), 32},
                               {items[2].constData(), 33},
                               {items[3].constData(), 34}};
    // Every gbtn list, edition 10's included, has 14 rows, so gbtn1 to gbtn14 are always
    // described, hidden where the caption is nullptr.
    switch (e) {
    case 20:
        addButtons(p, "gbtn",
                   {first[0],
                    first[1],
                    first[2],
                    first[3],
                    {"希望月", 22},
                    {"希望日", 23},
                    {"午前中", 61},
                    {"12～14時", 62},
                    {"14～16時", 63},
                    {"16～18時", 64},
                    {"18～20時", 65},
                    {"20～21時", 66},
                    {"希望なし", 67},
                    {nullptr, 0}});
        break;
    // Edition 30 starts its time slots with 指定なし on slot 61, which shifts each later slot by one
    // against edition 20.
    case 30:
        addButtons(p, "gbtn",
                   {first[0],
                    first[1],
                    first[2],
                    first[3],
                    {"希望月", 22},
                    {"希望日", 23},
                    {"引換金", 41},
                    {"指定なし", 61},
                    {"午前中", 62},
                    {"14～16時", 63},
                    {"16～18時", 64},
                    {"18～20時", 65},
                    {"19～21時", 66},
                    {nullptr, 0}});
        break;
    case 40:
        addButtons(p, "gbtn",
                   {first[0],
                    first[1],
                    first[2],
                    first[3],
                    {"予定月", 22},
                    {"予定日", 23},
                    {"保険金", 71},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0}});
        break;
    case 60:
        // The edition-40 carrier's buttons and the two amount slots of its
        // cash-on-delivery papers: the amount of the waybill and the one asked
        // for when a cash-on-delivery order is pasted.
        addButtons(p, "gbtn",
                   {first[0],
                    first[1],
                    first[2],
                    first[3],
                    {"予定月", 22},
                    {"予定日", 23},
                    {"保険金", 71},
                    {"引換金", 41},
                    {"引換金入力", 35},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0},
                    {nullptr, 0}});
        break;
    // Edition 50 and any code other than 10, 20, 30, 40 and 60 get this list, the only one with
    // the date buttons on slots 121 to 123.
    default:
        addButtons(p, "gbtn",
                   {first[0],
                    first[1],
                    first[2],
                    first[3],
                    {"希望月", 22},
                    {"希望日", 23},
                    {"10時～12時", 61},
                    {"12時～14時", 62},
                    {"14時～16時", 63},
                    {"16時～18時", 64},
                    {"18時～20時", 65},
                    {"日付年", 121},
                    {"日付月", 122},
                    {"日付日", 123}});
        break;
    }
}

void addIdentity(EditionPresentation &p)
{
    const EditionInfo &info = Editions::byCode(p.edition);
    p.title = info.title;
    p.iconFile = info.iconFile();
    p.pictureFile = info.pictureFile();
    p.banner = info.banner;
    p.defaultStyle = info.defaultStyle;
    static const char *controls[] = {"imageTamsel", "ImageOrbeni", "ImageVindra",
                                     "ImageDraymo", "ImageQuenlo", "ImageFerrowe"};
    // The index is 0 for edition 10 and 5 for edition 60, following the order of the names above.
    const int index = p.edition / 10 - 1;
    p.shownControl = QString::fromLatin1(controls[index]);
    // Editions 20 and 30 load their picture into the hidden payment-slip control.
    p.pictureControl = p.edition <= 30 ? QString::fromLatin1(controls[0]) : p.shownControl;
    const QString form = p.edition == 10 ? QStringLiteral("払込取扱票") : QStringLiteral("送り状");
    const QString edit = form + QStringLiteral("編集");
    // This N25 caption is appended after the seed "送り状編集", so captionOf returns it.
    p.captions.append({QStringLiteral("N25"), edit});
    p.captions.append({QStringLiteral("Button1"), edit});
    p.captions.append({QStringLiteral("previewHint"),
                       QStringLiteral("印刷プレビュー  %1をダブルクリックで編集").arg(form)});
}

} // namespace

EditionPresentation EditionPresentation::forEdition(int edition)
{
    EditionPresentation p;
    p.edition = edition;
    // The seeded N25 is overridden by addIdentity's caption; N43 keeps this text.
    p.captions = {{QStringLiteral("N25"), QStringLiteral("送り状編集")},
                  {QStringLiteral("N43"), QStringLiteral("選択中のお届け先を修正")}};
    // The cash-on-delivery order-mail paste where a waybill collects cash.
    p.visibility = {{QStringLiteral("N22"), false},
                    {QStringLiteral("N24"), edition == 30 || edition == 60}};
    addIdentity(p);
    addWording(p, wordingOf(edition));
    addItemArea(p);
    addDataButtons(p);
    // For example, edition 20 gets "履歴からお届け先登録" and edition 10 gets "履歴からご依頼人登録".
    p.captions.append({QStringLiteral("ActionRirekiToCustomer"),
                       QStringLiteral("履歴から") + p.captionOf(QStringLiteral("CategoryPanel2")) +
                           QStringLiteral("登録")});
    return p;
}

// The scan keeps the last match; a component with no caption gives the empty text.
QString EditionPresentation::captionOf(const QString &component) const
{
    QString text;
    for (const Caption &caption : captions) {
        if (caption.component == component)
            text = caption.text;
    }
    return text;
}

QString EditionPresentation::destinationCategory() const
{
    const QString caption = captionOf(QStringLiteral("CategoryPanel2"));
    // forEdition always appends a non-empty CategoryPanel2 caption, so the spaced fallback applies
    // only to presentations that lack one.
    return caption.isEmpty() ? QStringLiteral("お　届　け　先") : caption;
}
