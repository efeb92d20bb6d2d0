/*
 * Decides whether an address agrees with the places of its postal code. The address is first
 * normalized. Next, any prefecture written at its start is found. The address then agrees if any
 * place's city, in one of its accepted forms, starts it directly or follows a matching prefecture.
 * Otherwise a message is built that names either the mismatched prefecture or the code's first
 * place.
 */
#include "check/AddressAgreement.h"

#include "addressbook/Prefectures.h"

#include <QStringList>

#include <algorithm>

namespace AddressAgreement {

namespace {

QString comparable(const QString &text)
{
    QString result;
    // NFKC folds full-width letters and digits to their plain forms, and every space is removed,
    // including spaces inside the address.
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

struct Written
{
    QString prefecture; // the full name; empty when the address starts with none
    qsizetype length = 0;
};

// The prefecture the address starts with, in full or without its last 都, 府 or 県.
Written writtenPrefecture(const QString &address)
{
    // Full names are tried before stems, so "東京都千代田区" consumes three characters rather than
    // matching "東京" and leaving "都".
    for (const QString &name : prefectureNames()) {
        if (address.startsWith(name))
            return {name, name.size()};
    }
    for (const QString &name : prefectureNames()) {
        // "北海道" is only matched whole; every other name loses its last character, so "大阪府" is also
        // matched as "大阪".
        const QString stem = name.endsWith(u'道') ? name : name.chopped(1);
        if (address.startsWith(stem))
            return {name, stem.size()};
    }
    return {};
}

// The ways a city is written at the start of an address.
QStringList cityForms(const QString &city)
{
    QStringList forms{city};
    const qsizetype county = city.indexOf(u'郡');
    // Example: "石狩郡当別町" also gives "当別町". A 郡 at the start or end of the name adds no form.
    if (county > 0 && county + 1 < city.size())
        forms.append(city.mid(county + 1));
    const qsizetype cityMark = city.indexOf(u'市');
    // Example: "札幌市北区" also gives "札幌市". Only the first 市 counts, and it must not be the first
    // character.
    if (cityMark > 0 && city.endsWith(u'区') && cityMark + 1 < city.size())
        forms.append(city.left(cityMark + 1));
    return forms;
}

bool startsWithCity(const QString &text, const QString &city)
{
    const QStringList forms = cityForms(city);
    return std::any_of(forms.cbegin(), forms.cend(),
                       [&text](const QString &form) { return text.startsWith(form); });
}

QString dashed(const QString &code)
{
    // Example: "0600000" becomes "060-0000".
    return code.left(3) + u'-' + code.mid(3);
}

} // namespace

std::optional<QString> disagreement(const QString &address, const QString &code,
                                    const QList<PostalAreas::Place> &places)
{
    if (places.isEmpty())
        return std::nullopt;
    const QString text = comparable(address);
    const Written written = writtenPrefecture(text);
    // When no prefecture is written, it cannot disagree, so any failure is reported as a city
    // mismatch.
    bool prefectureAgrees = written.prefecture.isEmpty();
    for (const PostalAreas::Place &place : places) {
        // Matching the city against the whole text first accepts addresses that leave the
        // prefecture out.
        if (startsWithCity(text, place.city))
            return std::nullopt;
        // After the prefecture, only places in the written prefecture are tried. Reaching this
        // line for one of them is enough to rule out the prefecture message.
        if (written.prefecture != place.prefecture)
            continue;
        prefectureAgrees = true;
        if (startsWithCity(text.mid(written.length), place.city))
            return std::nullopt;
    }
    const PostalAreas::Place &first = places.first();
    // The messages name only the first place; "など" marks that the code has others.
    const QString others = places.size() > 1 ? QStringLiteral("など") : QString();
    if (!prefectureAgrees)
        return QStringLiteral("住所の都道府県（%1）が郵便番号 %2 の%3%4と違います。")
            .arg(written.prefecture, dashed(code), first.prefecture, others);
    return QStringLiteral("住所の市区町村が郵便番号 %1 の%2%3%4と合いません。")
        .arg(dashed(code), first.prefecture, first.city, others);
}

} // namespace AddressAgreement
