/*
 * Maps the columns of a CSV record onto the fourteen import fields, either from a built-in preset
 * keyed by column names or from a saved text form. A preset is chosen by name, by the program's
 * own export header, or by scoring every preset against a header; each resolves its candidate
 * column names against that header into column indexes. The resulting ImportMapping turns each
 * record into fields with fieldsOf and into an order key with orderOf, and toText and fromText
 * carry it to and from the remembered file.
 */
#include "exchange/ImportMapping.h"

#include "orders/ShopOrderReader.h"

#include <QMap>

#include <algorithm>

namespace {

using namespace ImportFields;

// The eight columns of the program's own destination export in the order it writes them;
// forOwnExport requires a header to start with exactly these.
const QStringList &ownExportHeader()
{
    static const QStringList header{QStringLiteral("名前1"),    QStringLiteral("名前2"),
                                    QStringLiteral("郵便番号"), QStringLiteral("都道府県"),
                                    QStringLiteral("市区"),     QStringLiteral("番地"),
                                    QStringLiteral("建物"),     QStringLiteral("電話番号")};
    return header;
}

// Named after the command that writes the file.
QString ownExportPreset()
{
    // The same text is the first preset's name, so forOwnExport reaches that preset through
    // preset() by it.
    return QStringLiteral("CSVファイル出力");
}

struct Preset
{
    QString name;
    // Short name for the command line.
    QString id;
    // Per field, the column names that feed it; the first whose columns are
    // all in the header wins. "A+B" joins the columns A and B.
    QMap<int, QStringList> columnNames;
    // Tried in this order; the first name present in the header becomes the order column, and an
    // empty list leaves the mapping without one.
    QStringList orderColumnNames;
};

// Order files of shops and marketplaces, by the column names their own
// documentation, definition files or export headers give. Every one of them
// writes a row per ordered item, so the order column folds an order's rows
// into one destination.
const QList<Preset> &presets()
{
    // The order of this list counts: byColumnNames keeps the earlier preset when two map the same
    // number of fields, and within a field the joined alternatives stand before the single-column
    // ones so they are preferred when both are present.
    static const QList<Preset> list{
        {ownExportPreset(),
         QStringLiteral("export"),
         {{Name1, {QStringLiteral("名前1")}},
          {Name2, {QStringLiteral("名前2")}},
          {ZipCode, {QStringLiteral("郵便番号")}},
          {Prefecture, {QStringLiteral("都道府県")}},
          {City, {QStringLiteral("市区")}},
          {Location, {QStringLiteral("番地")}},
          {Building, {QStringLiteral("建物")}},
          {Tel, {QStringLiteral("電話番号")}}},
         {}},
        // Plain Japanese column names as people name them in their own sheets.
        {QStringLiteral("見出し名"),
         QStringLiteral("headings"),
         {{Name1,
           {QStringLiteral("名前1"), QStringLiteral("氏名"), QStringLiteral("姓+名"),
            QStringLiteral("名字+名前"), QStringLiteral("名前"), QStringLiteral("お名前"),
            QStringLiteral("宛名"), QStringLiteral("お届け先氏名"), QStringLiteral("送付先氏名"),
            QStringLiteral("会社名")}},
          {Name2, {QStringLiteral("名前2"), QStringLiteral("部署名"), QStringLiteral("担当者")}},
          {ZipCode,
           {QStringLiteral("郵便番号"), QStringLiteral("〒"), QStringLiteral("お届け先郵便番号"),
            QStringLiteral("送付先郵便番号")}},
          {Prefecture, {QStringLiteral("都道府県"), QStringLiteral("県")}},
          {City,
           {QStringLiteral("市区"), QStringLiteral("市区町村"), QStringLiteral("住所1"),
            QStringLiteral("住所")}},
          {Location, {QStringLiteral("番地"), QStringLiteral("住所2"), QStringLiteral("町名番地")}},
          {Building,
           {QStringLiteral("建物名称"), QStringLiteral("建物"), QStringLiteral("建物名"),
            QStringLiteral("住所3")}},
          {Tel, {QStringLiteral("電話番号"), QStringLiteral("電話"), QStringLiteral("TEL")}},
          {Notes, {QStringLiteral("備考"), QStringLiteral("メモ")}},
          {Amount, {QStringLiteral("金額"), QStringLiteral("代金"), QStringLiteral("合計金額")}},
          {Item1, {QStringLiteral("商品名1"), QStringLiteral("商品名"), QStringLiteral("品名")}},
          {Item2, {QStringLiteral("商品名2")}},
          {Item3, {QStringLiteral("商品名3")}},
          {Item4, {QStringLiteral("商品名4")}}},
         {}},
        // Seller Central's unshipped-orders report (tab separated).
        {QStringLiteral("Amazon（未出荷注文レポート）"),
         QStringLiteral("amazon"),
         {{Name1, {QStringLiteral("recipient-name")}},
          {ZipCode, {QStringLiteral("ship-postal-code")}},
          {Prefecture, {QStringLiteral("ship-state")}},
          {City, {QStringLiteral("ship-city")}},
          {Location, {QStringLiteral("ship-address-1")}},
          {Building,
           {QStringLiteral("ship-address-2+ship-address-3"), QStringLiteral("ship-address-2")}},
          {Tel, {QStringLiteral("buyer-phone-number")}},
          {Item1, {QStringLiteral("product-name")}}},
         {QStringLiteral("order-id")}},
        // The admin's "Export orders" file. Its province column holds ISO
        // codes (JP-13) and its postal codes may start with an apostrophe;
        // the row check mends both.
        {QStringLiteral("Shopify（注文のエクスポート）"),
         QStringLiteral("shopify"),
         {{Name1, {QStringLiteral("Shipping Name")}},
          {Name2, {QStringLiteral("Shipping Company")}},
          {ZipCode, {QStringLiteral("Shipping Zip")}},
          {Prefecture, {QStringLiteral("Shipping Province")}},
          {City, {QStringLiteral("Shipping City")}},
          {Location, {QStringLiteral("Shipping Address1")}},
          {Building, {QStringLiteral("Shipping Address2")}},
          {Tel, {QStringLiteral("Shipping Phone")}},
          {Notes, {QStringLiteral("Notes")}},
          {Amount, {QStringLiteral("Total")}},
          {Item1, {QStringLiteral("Lineitem name")}}},
         {QStringLiteral("Name")}},
        // The order and shipping CSVs of EC-CUBE 4 with their default columns.
        {QStringLiteral("EC-CUBE 4（受注・出荷CSV）"),
         QStringLiteral("eccube"),
         {{Name1,
           {QStringLiteral("配送先_お名前(姓)+配送先_お名前(名)"),
            QStringLiteral("配送先_お名前(姓)")}},
          {Name2, {QStringLiteral("配送先_会社名")}},
          {ZipCode, {QStringLiteral("配送先_郵便番号")}},
          {Prefecture, {QStringLiteral("配送先_都道府県(名称)")}},
          {City, {QStringLiteral("配送先_住所1")}},
          {Location, {QStringLiteral("配送先_住所2")}},
          {Tel, {QStringLiteral("配送先_TEL")}},
          {Notes, {QStringLiteral("配達用メモ")}},
          {Amount, {QStringLiteral("支払合計")}},
          {Item1, {QStringLiteral("商品名")}}},
         {QStringLiteral("出荷ID"), QStringLiteral("注文番号")}},
        // The order download of the shop's management pages; both spellings
        // of the delivery columns are in use.
        {QStringLiteral("楽天市場（受注データ）"),
         QStringLiteral("rakuten"),
         {{Name1, {QStringLiteral("送付先姓+送付先名"), QStringLiteral("送付先名字+送付先名前")}},
          {ZipCode, {QStringLiteral("送付先郵便番号1+送付先郵便番号2")}},
          {Prefecture,
           {QStringLiteral("送付先住所都道府県"), QStringLiteral("送付先住所：都道府県")}},
          {City, {QStringLiteral("送付先住所郡市区"), QStringLiteral("送付先住所：都市区")}},
          {Location,
           {QStringLiteral("送付先住所それ以降の住所"), QStringLiteral("送付先住所：町以降")}},
          {Tel, {QStringLiteral("送付先電話番号1+送付先電話番号2+送付先電話番号3")}},
          {Notes, {QStringLiteral("コメント")}},
          {Item1, {QStringLiteral("商品名")}}},
         {QStringLiteral("注文番号")}},
        // The store's order data, named as in its order-information interface.
        {QStringLiteral("Yahoo!ショッピング（注文データ）"),
         QStringLiteral("yahoo"),
         {{Name1, {QStringLiteral("ShipLastName+ShipFirstName"), QStringLiteral("ShipName")}},
          {ZipCode, {QStringLiteral("ShipZipCode")}},
          {Prefecture, {QStringLiteral("ShipPrefecture")}},
          {City, {QStringLiteral("ShipCity")}},
          {Location, {QStringLiteral("ShipAddress1")}},
          {Building, {QStringLiteral("ShipAddress2")}},
          {Tel, {QStringLiteral("ShipPhoneNumber")}},
          {Notes, {QStringLiteral("BuyerComments")}},
          {Amount, {QStringLiteral("TotalPrice")}}},
         {QStringLiteral("OrderId")}},
    };
    return list;
}

// What stands between the values of a field fed by several columns.
QString joinSeparator(int field)
{
    // For example the telephone parts "03", "1234", "5678" give "03-1234-5678", the postal halves
    // "100" and "0005" give "1000005", and family and given names are parted by a full-width
    // space.
    switch (field) {
    case Name1:
    case Name2:
        return QStringLiteral("　");
    case ZipCode:
        return {};
    case Tel:
        return QStringLiteral("-");
    default:
        return QStringLiteral(" ");
    }
}

// The columns of "A+B" in the header; nothing unless every one is there.
std::optional<QList<int>> columnsNamed(const QString &names, const QStringList &header)
{
    // Each name is looked up exactly, and a name that occurs twice in the header resolves to its
    // first column; "送付先姓+送付先名" with those names at columns 4 and 5 gives {4, 5}.
    QList<int> columns;
    for (const QString &name : names.split(u'+')) {
        const int column = int(header.indexOf(name));
        if (column < 0)
            return std::nullopt;
        columns.append(column);
    }
    return columns;
}

// The inverse of ImportFields::label, by linear search; -1 for text that names no field, which
// fromText then checks against the order label.
int fieldOfLabel(const QString &text)
{
    for (int field = 0; field < Count; ++field) {
        if (label(field) == text)
            return field;
    }
    return -1;
}

} // namespace

ImportMapping::ImportMapping() = default;

// A field joined from several columns reports only its first one here; columns() gives them all.
int ImportMapping::column(int field) const
{
    return mColumns[field].isEmpty() ? NoColumn : mColumns[field].first();
}

void ImportMapping::setColumn(int field, int column)
{
    // Replaces any joined list with the single column.
    mColumns[field] = column == NoColumn ? QList<int>() : QList<int>{column};
}

bool ImportMapping::isEmpty() const
{
    return mappedFields() == 0;
}

// Counts fields with at least one column; the order column and hasHeader do not count, so a
// mapping with only an order column is empty.
int ImportMapping::mappedFields() const
{
    return int(std::count_if(mColumns.begin(), mColumns.end(),
                             [](const QList<int> &columns) { return !columns.isEmpty(); }));
}

// Always gives Count values, one per field in enum order. QStringList::value yields an empty
// string for a column past the end of a short record, so such a record maps without error.
QStringList ImportMapping::fieldsOf(const QStringList &record) const
{
    QStringList fields;
    fields.reserve(ImportFields::Count);
    for (int field = 0; field < ImportFields::Count; ++field) {
        const QList<int> &columns = mColumns[field];
        if (columns.isEmpty()) {
            fields.append(QString());
            continue;
        }
        if (columns.size() == 1) {
            fields.append(record.value(columns.first()));
            continue;
        }
        QStringList parts;
        for (int column : columns) {
            // Joined parts are trimmed and empty ones skipped, so the separator never doubles:
            // telephone parts "03", "" and "5678" give "03-5678", not "03--5678".
            const QString part = record.value(column).trimmed();
            if (!part.isEmpty())
                parts.append(part);
        }
        fields.append(parts.join(joinSeparator(field)));
    }
    return fields;
}

QString ImportMapping::orderOf(const QStringList &record) const
{
    // Trimmed so that " 123" and "123" fall into the same order; a column past the record's end
    // gives an empty string, which checkRows treats as no order.
    return mOrderColumn == NoColumn ? QString() : record.value(mOrderColumn).trimmed();
}

std::optional<ImportMapping> ImportMapping::forOwnExport(const QStringList &header)
{
    const QStringList &expected = ownExportHeader();
    // The header must start with the eight names in their exact order; a reordered or renamed
    // column refuses the match.
    if (header.size() < expected.size() || header.mid(0, expected.size()) != expected)
        return std::nullopt;
    // The export ends every line with a comma, which reads as one more empty column.
    for (const QString &rest : header.mid(expected.size())) {
        if (!rest.isEmpty())
            return std::nullopt;
    }
    // Built through preset() so the result, hasHeader included, is the same as choosing that
    // preset by name.
    return preset(ownExportPreset(), header);
}

QStringList ImportMapping::presetNames()
{
    QStringList names;
    for (const Preset &preset : presets())
        names.append(preset.name);
    return names;
}

std::optional<ImportMapping> ImportMapping::preset(const QString &name, const QStringList &header)
{
    // A preset is found by its shown name or by its short command-line id.
    const auto found = std::find_if(presets().begin(), presets().end(), [&](const Preset &p) {
        return p.name == name || p.id == name;
    });
    if (found == presets().end())
        return std::nullopt;
    ImportMapping mapping;
    // The columns are found by the first row's names, so that row is a header.
    mapping.setHasHeader(true);
    for (auto it = found->columnNames.begin(); it != found->columnNames.end(); ++it) {
        // Alternatives are tried in listed order and the first whose columns are all present wins;
        // a field with none present stays unmapped.
        for (const QString &names : it.value()) {
            if (const auto columns = columnsNamed(names, header)) {
                mapping.setColumns(it.key(), *columns);
                break;
            }
        }
    }
    // A preset that maps no field is refused even when its order column is present, since the
    // order column is only looked for after this check.
    if (mapping.isEmpty())
        return std::nullopt;
    for (const QString &orderName : found->orderColumnNames) {
        if (const int column = int(header.indexOf(orderName)); column >= 0) {
            mapping.setOrderColumn(column);
            break;
        }
    }
    return mapping;
}

std::optional<ImportMapping> ImportMapping::byColumnNames(const QStringList &header)
{
    // When shopOf names a preset that maps at least one column of this header, that preset wins
    // outright over the scoring below.
    if (const QString shop = ShopOrderReader::shopOf(header); !shop.isEmpty()) {
        if (auto mapping = preset(shop, header))
            return mapping;
    }
    std::optional<ImportMapping> best;
    // Otherwise every preset is scored by mapped fields and only a strictly greater count replaces
    // the best, so on a tie the earlier one stays; here the own-export preset needs its names
    // anywhere in the header, not the exact header forOwnExport asks for.
    for (const Preset &candidate : presets()) {
        const auto mapping = preset(candidate.name, header);
        if (mapping && (!best || mapping->mappedFields() > best->mappedFields()))
            best = mapping;
    }
    return best;
}

// Columns are written from 1 and joined by "+", fields in enum order with unmapped ones left out
// and the order column last; a telephone fed by columns {5, 6, 7} writes "電話番号=6+7+8". Only
// numbers are written, never header texts.
QString ImportMapping::toText() const
{
    const auto numbers = [](const QList<int> &columns) {
        QStringList text;
        for (int column : columns)
            text.append(QString::number(column + 1));
        return text.join(u'+');
    };
    QString text = QStringLiteral("見出し=%1\n").arg(mHasHeader ? 1 : 0);
    for (int field = 0; field < ImportFields::Count; ++field) {
        if (!mColumns[field].isEmpty())
            text +=
                QStringLiteral("%1=%2\n").arg(ImportFields::label(field), numbers(mColumns[field]));
    }
    if (mOrderColumn != NoColumn)
        text += QStringLiteral("%1=%2\n").arg(orderLabel()).arg(mOrderColumn + 1);
    return text;
}

// Reads the text line by line; blank lines and lines starting with "#" are skipped, and trimming
// also removes the "\r" of Windows line ends. Text without any field line gives an empty mapping,
// not nothing.
std::optional<ImportMapping> ImportMapping::fromText(const QString &text, const QStringList &header,
                                                     QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    ImportMapping mapping;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return fail(QStringLiteral("「=」のない行: ") + line);
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QStringLiteral("見出し")) {
            // Only "1" turns the header on and any other value turns it off; a later line naming a
            // column by its header text turns it back on, so the order of the lines decides the
            // result.
            mapping.setHasHeader(value == QStringLiteral("1"));
            continue;
        }
        const int field = fieldOfLabel(key);
        // An unknown key refuses the whole text; the order label is the one key that leaves field
        // at -1.
        if (field < 0 && key != orderLabel())
            return fail(QStringLiteral("知らない項目: ") + key);
        QList<int> columns;
        // A header text may itself hold a "+"; the whole value is tried first.
        const QStringList parts = header.contains(value) ? QStringList{value} : value.split(u'+');
        for (const QString &rawPart : parts) {
            const QString part = rawPart.trimmed();
            bool isNumber = false;
            // Numbers count from 1, so "0" and negatives end below 0 and are refused; a number is
            // not compared with the header's width, and fieldsOf gives an empty value for a column
            // past a record's end.
            int column = part.toInt(&isNumber) - 1;
            if (!isNumber) {
                // A name not in the header gives -1 and is refused just below; a column named by
                // text sets hasHeader, since only a header row gives columns names.
                column = int(header.indexOf(part));
                mapping.setHasHeader(true);
            }
            if (column < 0)
                return fail(QStringLiteral("列がありません: ") + line);
            columns.append(column);
        }
        if (field < 0) {
            // The order column takes exactly one column, so "注文番号=2+3" is refused.
            if (columns.size() != 1)
                return fail(QStringLiteral("注文番号は1列です: ") + line);
            mapping.setOrderColumn(columns.first());
        } else {
            // A key given twice keeps its last line.
            mapping.setColumns(field, columns);
        }
    }
    return mapping;
}
