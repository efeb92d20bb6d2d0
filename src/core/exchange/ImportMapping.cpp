#include "exchange/ImportMapping.h"

#include <QMap>

#include <algorithm>

namespace {

using namespace ImportFields;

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
    return QStringLiteral("CSVファイル出力");
}

struct Preset
{
    QString name;
    // Per field, the column names that feed it, the first found wins.
    QMap<int, QStringList> columnNames;
};

const QList<Preset> &presets()
{
    static const QList<Preset> list{
        {ownExportPreset(),
         {{Name1, {QStringLiteral("名前1")}},
          {Name2, {QStringLiteral("名前2")}},
          {ZipCode, {QStringLiteral("郵便番号")}},
          {Prefecture, {QStringLiteral("都道府県")}},
          {City, {QStringLiteral("市区")}},
          {Location, {QStringLiteral("番地")}},
          {Building, {QStringLiteral("建物")}},
          {Tel, {QStringLiteral("電話番号")}}}},
        // Plain Japanese column names as people name them in their own sheets.
        {QStringLiteral("見出し名"),
         {{Name1,
           {QStringLiteral("名前1"), QStringLiteral("氏名"), QStringLiteral("名前"),
            QStringLiteral("お名前"), QStringLiteral("宛名"), QStringLiteral("お届け先氏名"),
            QStringLiteral("送付先氏名"), QStringLiteral("会社名")}},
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
          {Item4, {QStringLiteral("商品名4")}}}},
    };
    return list;
}

int fieldOfLabel(const QString &text)
{
    for (int field = 0; field < Count; ++field) {
        if (label(field) == text)
            return field;
    }
    return -1;
}

} // namespace

ImportMapping::ImportMapping()
{
    mColumns.fill(NoColumn);
}

bool ImportMapping::isEmpty() const
{
    return std::all_of(mColumns.begin(), mColumns.end(),
                       [](int column) { return column == NoColumn; });
}

int ImportMapping::mappedFields() const
{
    return int(std::count_if(mColumns.begin(), mColumns.end(),
                             [](int column) { return column != NoColumn; }));
}

QStringList ImportMapping::fieldsOf(const QStringList &record) const
{
    QStringList fields;
    for (int column : mColumns)
        fields.append(column == NoColumn ? QString() : record.value(column));
    return fields;
}

std::optional<ImportMapping> ImportMapping::forOwnExport(const QStringList &header)
{
    const QStringList &expected = ownExportHeader();
    if (header.size() < expected.size() || header.mid(0, expected.size()) != expected)
        return std::nullopt;
    // The export ends every line with a comma, which reads as one more empty column.
    for (const QString &rest : header.mid(expected.size())) {
        if (!rest.isEmpty())
            return std::nullopt;
    }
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
    const auto found = std::find_if(presets().begin(), presets().end(),
                                    [&](const Preset &p) { return p.name == name; });
    if (found == presets().end())
        return std::nullopt;
    ImportMapping mapping;
    mapping.setHasHeader(true);
    for (auto it = found->columnNames.begin(); it != found->columnNames.end(); ++it) {
        for (const QString &columnName : it.value()) {
            const int column = int(header.indexOf(columnName));
            if (column >= 0) {
                mapping.setColumn(it.key(), column);
                break;
            }
        }
    }
    if (mapping.isEmpty())
        return std::nullopt;
    return mapping;
}

QString ImportMapping::toText() const
{
    QString text = QStringLiteral("見出し=%1\n").arg(mHasHeader ? 1 : 0);
    for (int field = 0; field < ImportFields::Count; ++field) {
        if (mColumns[field] != NoColumn)
            text +=
                QStringLiteral("%1=%2\n").arg(ImportFields::label(field)).arg(mColumns[field] + 1);
    }
    return text;
}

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
            mapping.setHasHeader(value == QStringLiteral("1"));
            continue;
        }
        const int field = fieldOfLabel(key);
        if (field < 0)
            return fail(QStringLiteral("知らない項目: ") + key);
        bool isNumber = false;
        int column = value.toInt(&isNumber) - 1;
        if (!isNumber) {
            column = int(header.indexOf(value));
            mapping.setHasHeader(true);
        }
        if (column < 0)
            return fail(QStringLiteral("列がありません: ") + line);
        mapping.setColumn(field, column);
    }
    return mapping;
}
