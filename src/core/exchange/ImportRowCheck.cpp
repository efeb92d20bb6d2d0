#include "exchange/ImportRowCheck.h"

#include "addressbook/Prefectures.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportMapping.h"

#include <QHash>

#include <QRegularExpression>

#include <algorithm>

namespace {

// Full-width digits and hyphen-like marks become ASCII; spaces and a leading
// apostrophe (a spreadsheet's "keep as text" mark) go.
QString normalizedNumber(QString text)
{
    if (text.startsWith(u'\''))
        text.remove(0, 1);
    QString result;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            result += QChar(u'0' + (u - u'０'));
        else if (u == u'－' || u == u'ー' || u == u'‐' || u == u'−' || u == u'―')
            result += u'-';
        else if (!c.isSpace() && u != u'〒')
            result += c;
    }
    return result;
}

} // namespace

namespace ImportRowCheck {

QString repairZipCode(const QString &zipCode)
{
    static const QRegularExpression sevenDigits(QStringLiteral("^(\\d{3})-?(\\d{4})$"));
    static const QRegularExpression lostZero(QStringLiteral("^(\\d{2})-?(\\d{4})$"));
    const QString number = normalizedNumber(zipCode);
    if (const auto match = sevenDigits.match(number); match.hasMatch())
        return match.captured(1) + match.captured(2);
    if (const auto match = lostZero.match(number); match.hasMatch())
        return u'0' + match.captured(1) + match.captured(2);
    return zipCode;
}

QString repairTel(const QString &tel)
{
    static const QRegularExpression telForm(QStringLiteral("^[0-9()-]+$"));
    static const QRegularExpression international(QStringLiteral("^\\+81-?(\\(0\\))?-?0?"));
    QString number = normalizedNumber(tel);
    if (const auto match = international.match(number); match.hasMatch())
        number = u'0' + number.mid(match.capturedLength());
    if (!telForm.match(number).hasMatch())
        return tel;
    const qsizetype digits =
        std::count_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (digits == 0)
        return tel;
    const QChar first =
        *std::find_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (first != u'0' && (digits == 9 || digits == 10))
        return u'0' + number;
    return number;
}

QString repairPrefecture(const QString &prefecture)
{
    static const QRegularExpression isoCode(QStringLiteral("^JP-?(\\d\\d)$"));
    const auto match = isoCode.match(prefecture.trimmed());
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < 1 || number > prefectureNames().size())
        return prefecture;
    return prefectureNames().at(number - 1);
}

CheckedRow check(QStringList fields)
{
    using namespace ImportFields;
    CheckedRow row;
    fields.resize(Count);
    for (int field = 0; field < Count; ++field) {
        QString &value = fields[field];
        if (value.contains(u'\r') || value.contains(u'\n')) {
            value.remove(u'\r');
            value.replace(u'\n', u' ');
            row.repairs.append(label(field) + QStringLiteral("の改行を空白にしました"));
        }
        value = value.trimmed();
        // The apostrophe our export and spreadsheets put before a value that
        // would read as a formula is no part of the value.
        if (value.size() > 1 && value.front() == u'\'' &&
            QStringLiteral("=+-@").contains(value.at(1)))
            value.remove(0, 1);
    }
    // "100-0005" is no damage: the import drops the hyphen itself.
    const QString zip = repairZipCode(fields[ZipCode]);
    if (zip != storedZipCode(fields[ZipCode]))
        row.repairs.append(QStringLiteral("郵便番号を%1にしました").arg(zip));
    fields[ZipCode] = zip;
    const QString tel = repairTel(fields[Tel]);
    if (tel != fields[Tel]) {
        row.repairs.append(QStringLiteral("電話番号を%1にしました").arg(tel));
        fields[Tel] = tel;
    }
    const QString prefecture = repairPrefecture(fields[Prefecture]);
    if (prefecture != fields[Prefecture]) {
        row.repairs.append(QStringLiteral("都道府県を%1にしました").arg(prefecture));
        fields[Prefecture] = prefecture;
    }

    // A spreadsheet that showed a long number as "9.01E+09" kept only those digits.
    static const QRegularExpression exponentForm(QStringLiteral("^\\d(\\.\\d+)?E\\+\\d+$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    for (const Field field : {ZipCode, Tel, Amount}) {
        if (exponentForm.match(fields[field]).hasMatch())
            row.refusals.append(QStringLiteral("%1が%2となり、桁が失われています")
                                    .arg(label(field), fields[field]));
    }
    // The import keeps seven characters of a postal code; a longer one is no
    // postal code, and cutting it would print a wrong one.
    if (const QString stored = QString(fields[ZipCode]).remove(u'-'); stored.size() > 7)
        row.refusals.append(
            QStringLiteral("郵便番号が7桁を超えています（%1桁）").arg(stored.size()));
    // The amount is stored as a number: more digits than a number keeps would
    // come back as other digits or "Inf".
    static const QRegularExpression longNumber(QStringLiteral("^[+-]?\\d{16,}(\\.\\d*)?$"));
    if (longNumber.match(fields[Amount]).hasMatch())
        row.refusals.append(QStringLiteral("金額の桁が多すぎます（15桁まで）"));
    for (int field = 0; field < Count; ++field) {
        if (fields[field].contains(u','))
            row.refusals.append(label(field) + QStringLiteral("に「,」があります"));
    }
    if (const auto refusal = lengthRefusal(fields)) {
        // The value follows the message; a huge one is shown by its start and length.
        const qsizetype lineEnd = refusal->indexOf(QStringLiteral("\r\n"));
        QString text = refusal->left(lineEnd);
        if (lineEnd >= 0) {
            const QString value = refusal->mid(lineEnd + 2);
            text += u' ' + (value.size() > 40
                                ? value.left(40) + QStringLiteral("…（%1文字）").arg(value.size())
                                : value);
        }
        row.refusals.append(text);
    }
    row.fields = fields;
    return row;
}

QList<CheckedRow> checkRows(const ImportMapping &mapping, const QList<QStringList> &records)
{
    using namespace ImportFields;
    QList<QStringList> mapped;
    mapped.reserve(records.size());
    QList<int> partOf(records.size(), -1);
    QList<int> itemsLeftOut(records.size(), 0);
    QHash<QString, int> firstRowOfOrder;
    for (int r = 0; r < records.size(); ++r) {
        mapped.append(mapping.fieldsOf(records[r]));
        const QString order = mapping.orderOf(records[r]);
        if (order.isEmpty())
            continue;
        const auto first = firstRowOfOrder.constFind(order);
        if (first == firstRowOfOrder.cend()) {
            firstRowOfOrder.insert(order, r);
            continue;
        }
        // A row naming someone else is a destination of its own, whatever the
        // column says: a wrongly chosen order column must not swallow it.
        const QString name = mapped[r][Name1].trimmed();
        if (!name.isEmpty() && name != mapped[*first][Name1].trimmed())
            continue;
        partOf[r] = *first;
        QStringList &target = mapped[*first];
        for (int item = Item1; item <= Item4; ++item) {
            const QString itemName = mapped[r][item].trimmed();
            if (itemName.isEmpty())
                continue;
            int free = Item1;
            while (free <= Item4 && !target[free].trimmed().isEmpty())
                ++free;
            if (free > Item4)
                ++itemsLeftOut[*first];
            else
                target[free] = itemName;
        }
    }
    QList<CheckedRow> rows;
    rows.reserve(records.size());
    for (int r = 0; r < records.size(); ++r) {
        if (partOf[r] >= 0) {
            CheckedRow row;
            row.fields = mapped[r];
            row.partOfRow = partOf[r];
            rows.append(row);
            continue;
        }
        rows.append(check(mapped[r]));
        if (itemsLeftOut[r] > 0)
            rows.last().repairs.append(
                QStringLiteral("商品名は4つまでです（%1つ入りません）").arg(itemsLeftOut[r]));
    }
    return rows;
}

} // namespace ImportRowCheck
