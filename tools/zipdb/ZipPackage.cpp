/*
 * Loads the four master objects, stopping at the first that fails. rows then walks the zip7 codes
 * and feeds each code's zip5 prefix entry and then its own entry through addRows, which carries
 * the current city code from one to the other. listLine turns each Row into a comma-separated
 * line. mError holds the text of the latest failure and is cleared at the start of read and rows.
 */
#include "ZipPackage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Doubles inner quotes, so a"b becomes "a""b".
QString quoted(QString text)
{
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

bool ZipPackage::read(const QString &folder)
{
    mError.clear();
    // The && chain means later files are not read once one fails, and mError names that file.
    return readObject(folder, QStringLiteral("pref"), mPrefectures) &&
           readObject(folder, QStringLiteral("city"), mCities) &&
           readObject(folder, QStringLiteral("zip5"), mZip5) &&
           readObject(folder, QStringLiteral("zip7"), mZip7);
}

bool ZipPackage::readObject(const QString &folder, const QString &name, QJsonObject &object)
{
    const QString path = folder + QStringLiteral("/master/") + name + QStringLiteral(".json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mError = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // The object sits under the file's own name, so pref.json must hold {"pref": {...}}. A parse
    // error or a missing key both fail here.
    const QJsonValue value = document.object().value(name);
    if (parseError.error != QJsonParseError::NoError || !value.isObject()) {
        mError = QStringLiteral("%1 holds no object \"%2\" (%3)")
                     .arg(path, name, parseError.errorString());
        return false;
    }
    object = value.toObject();
    return true;
}

QList<ZipPackage::Row> ZipPackage::rows()
{
    mError.clear();
    QList<Row> rows;
    // Reserves 3% more than the number of codes, since one code can yield several rows.
    rows.reserve(mZip7.size() * 103 / 100);
    // QJsonObject keeps its keys sorted, so the codes come in order.
    for (auto it = mZip7.constBegin(); it != mZip7.constEnd(); ++it) {
        const QString &code = it.key();
        // Starts empty for each code, so a city chosen for one code never carries over to the
        // next.
        QString cityCode;
        // Any unknown city discards all rows collected so far and returns an empty list, with
        // mError set.
        if (!addRows(rows, code, mZip5.value(code.left(5)), cityCode) ||
            !addRows(rows, code, it.value(), cityCode))
            return {};
    }
    return rows;
}

bool ZipPackage::addRows(QList<Row> &rows, const QString &code, const QJsonValue &value,
                         QString &cityCode)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (!addRows(rows, code, item, cityCode))
                return false;
        }
        return true;
    }
    if (value.isDouble()) {
        // A number becomes the current city, padded to five digits: 1101 gives "01101".
        cityCode = QStringLiteral("%1").arg(value.toInt(), 5, 10, QLatin1Char('0'));
        return true;
    }
    // Null, boolean and object entries add nothing.
    if (!value.isString())
        return true; // no prefix row
    const QJsonArray city = mCities.value(cityCode).toArray();
    // The prefecture is keyed by the city code's first two digits; an empty city code finds
    // neither entry and fails.
    const QJsonArray prefecture = mPrefectures.value(cityCode.left(2)).toArray();
    if (city.isEmpty() || prefecture.isEmpty()) {
        mError = QStringLiteral("code %1 names the unknown city \"%2\"").arg(code, cityCode);
        return false;
    }
    // Element 1 of each array fills the kana fields and element 0 the names.
    rows.append({cityCode, code, prefecture.at(1).toString(), city.at(1).toString(),
                 prefecture.at(0).toString(), city.at(0).toString(), value.toString()});
    return true;
}

QString ZipPackage::listLine(const Row &row)
{
    // The city code is written bare; every other field is quoted, including the empty fields 1 and
    // 5, written as "".
    return QStringList{
        row.cityCode,         quoted({}), quoted(row.code),       quoted(row.prefectureKana),
        quoted(row.cityKana), quoted({}), quoted(row.prefecture), quoted(row.city),
        quoted(row.town)}
        .join(u',');
}
