/*
 * Applies the import's per-field rules to one row's values: it splits a prefecture and city
 * written together, gives the stored form of a postal code, refuses values that are too long, and
 * builds the key that tells address book entries apart. The functions share no state; splitting
 * and the length check both draw on prefectureNames, and lengthRefusal measures prefecture and
 * city only after splitPrefecture has divided them.
 */
#include "exchange/ImportFields.h"

#include "addressbook/Prefectures.h"

namespace ImportFields {

// The list follows the Field enum up to Item4; QList::value returns an empty string for Count or
// any other number outside it.
QString label(int field)
{
    static const QStringList labels{
        QStringLiteral("名前1"),    QStringLiteral("名前2"),    QStringLiteral("郵便番号"),
        QStringLiteral("都道府県"), QStringLiteral("市区"),     QStringLiteral("番地"),
        QStringLiteral("建物名称"), QStringLiteral("電話番号"), QStringLiteral("備考"),
        QStringLiteral("金額"),     QStringLiteral("商品名1"),  QStringLiteral("商品名2"),
        QStringLiteral("商品名3"),  QStringLiteral("商品名4")};
    return labels.value(field);
}

Area splitPrefecture(const QString &prefecture, const QString &city)
{
    // Only a row with exactly one of the two filled is split: the first name from prefectureNames
    // found anywhere in the text wins, and every occurrence of it is removed from the rest.
    // Without a match the value stays in its own field.
    if (!prefecture.isEmpty() && city.isEmpty()) {
        for (const QString &name : prefectureNames()) {
            if (prefecture.contains(name))
                return {name, QString(prefecture).remove(name)};
        }
        return {prefecture, QString()};
    }
    if (prefecture.isEmpty() && !city.isEmpty()) {
        for (const QString &name : prefectureNames()) {
            if (city.contains(name))
                return {name, QString(city).remove(name)};
        }
        return {QString(), city};
    }
    return {prefecture, city};
}

std::optional<QString> lengthRefusal(const QStringList &fields)
{
    // Prefecture and city are measured after the split, so a combined value that fits once divided
    // passes; sizes count UTF-16 units, and a missing field reads as empty.
    const Area area = splitPrefecture(fields.value(Prefecture), fields.value(City));
    if (area.prefecture.size() > 20)
        return QStringLiteral("[取込を中止しました]都道府県が長すぎます。\r\n") + area.prefecture;
    if (area.city.size() > 60)
        return QStringLiteral("[取込を中止しました]市区が長すぎます。");

    struct Limit
    {
        Field field;
        int longest;
        const char16_t *message;
    };
    static const Limit limits[] = {
        {Name1, 40, u"[取込を中止しました]名前1が長すぎます。\r\n"},
        {Name2, 40, u"[取込を中止しました]名前2が長すぎます。\r\n"},
        {Location, 60, u"[取込を中止しました]番地の文字列が長すぎます。\r\n"},
        {Building, 60, u"[取込を中止しました]建物名称が長すぎます。\r\n"},
        {Tel, 15, u"[取込を中止しました]電話番号が長すぎます。\r\n"},
        {Notes, 200, u"[取込を中止しました]備考が長すぎます。\r\n"},
        {Item1, 80, u"[取込を中止しました]商品名1が長すぎます。\r\n"},
        {Item2, 80, u"[取込を中止しました]商品名2が長すぎます。\r\n"},
        {Item3, 80, u"[取込を中止しました]商品名3が長すぎます。\r\n"},
        {Item4, 80, u"[取込を中止しました]商品名4が長すぎます。\r\n"},
    };
    // Limits are checked in table order and the first value over its limit ends the check, with
    // the value itself appended to its message.
    for (const Limit &limit : limits) {
        const QString value = fields.value(limit.field);
        if (value.size() > limit.longest)
            return QString::fromUtf16(limit.message) + value;
    }
    return std::nullopt;
}

QString storedZipCode(const QString &zipCode)
{
    // For example "1234-56789" becomes "123456789" and then "1234567".
    return QString(zipCode).remove(u'-').left(7);
}

namespace {

bool isHyphenLike(char16_t c)
{
    // The long-vowel mark stands in for a hyphen in many typed addresses.
    return c == u'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == u'ー';
}


} // namespace

QString personKey(const QString &name1, const QString &name2, const QString &zipCode,
                  const QString &address)
{
    const QChar separator(0x1F); // neither a space nor a hyphen, so it stays
    QString key;
    key.reserve(name1.size() + name2.size() + zipCode.size() + address.size() + 3);
    // NFKC turns full-width digits, letters and the ideographic space into their ASCII forms, so
    // the removal below catches them; the separator keeps "AB" + "C" apart from "A" + "BC".
    key.append(name1.normalized(QString::NormalizationForm_KC)).append(separator);
    key.append(name2.normalized(QString::NormalizationForm_KC)).append(separator);
    key.append(zipCode.normalized(QString::NormalizationForm_KC)).append(separator);
    key.append(address.normalized(QString::NormalizationForm_KC));
    key.removeIf([](QChar c) {
        // Kana and ideographs, most of a key, are neither spaces nor hyphens but ー.
        if (c.unicode() > 0x3000)
            return c.unicode() == u'ー';
        return c.isSpace() || isHyphenLike(c.unicode());
    });
    return key;
}

} // namespace ImportFields
