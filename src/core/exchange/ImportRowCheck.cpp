#include "exchange/ImportRowCheck.h"

#include "addressbook/Prefectures.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportMapping.h"

#include <QHash>

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// Full-width digits and hyphen-like marks become ASCII; spaces and a leading
// apostrophe (a spreadsheet's "keep as text" mark) go.
QString normalizedNumber(const QString &text)
{
    const QStringView from = text.startsWith(u'\'') ? QStringView(text).sliced(1) : text;
    // Most numbers are plain ASCII already and stay as they are.
    if (std::all_of(from.begin(), from.end(),
                    [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; }))
        return from.size() == text.size() ? text : from.toString();
    QString result;
    result.reserve(from.size());
    for (QChar c : from) {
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

// The digits of a code written as `head` digits, an optional "-" and `tail`
// digits ("100-0005" or "1000005" for 3 and 4); nothing for any other text.
std::optional<QString> codeDigits(const QString &number, qsizetype head, qsizetype tail)
{
    const bool hyphen = number.size() == head + tail + 1 && number[head] == u'-';
    if (!hyphen && number.size() != head + tail)
        return std::nullopt;
    const QStringView first = QStringView(number).first(head);
    const QStringView last = QStringView(number).last(tail);
    if (!allAsciiDigits(first) || !allAsciiDigits(last))
        return std::nullopt;
    return hyphen ? first.toString().append(last) : number;
}

} // namespace

namespace ImportRowCheck {

QString repairZipCode(const QString &zipCode)
{
    const QString number = normalizedNumber(zipCode);
    if (auto digits = codeDigits(number, 3, 4))
        return *digits;
    // A code of the 0 area read as a number.
    if (auto digits = codeDigits(number, 2, 4))
        return u'0' + *digits;
    return zipCode;
}

QString repairTel(const QString &tel)
{
    static const QRegularExpression international(QStringLiteral("^\\+81-?(\\(0\\))?-?0?"));
    QString number = normalizedNumber(tel);
    if (number.startsWith(QStringLiteral("+81"))) {
        const auto match = international.match(number);
        number = u'0' + number.mid(match.capturedLength());
    }
    const bool telForm =
        !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
            return isAsciiDigit(c) || c == u'(' || c == u')' || c == u'-';
        });
    if (!telForm)
        return tel;
    const qsizetype digits = std::count_if(number.begin(), number.end(), isAsciiDigit);
    if (digits == 0)
        return tel;
    const QChar first = *std::find_if(number.begin(), number.end(), isAsciiDigit);
    if (first != u'0' && (digits == 9 || digits == 10))
        return u'0' + number;
    return number;
}

QString repairPrefecture(const QString &prefecture)
{
    static const QRegularExpression isoCode(QStringLiteral("^JP-?(\\d\\d)$"));
    const QStringView trimmed = QStringView(prefecture).trimmed();
    if (!trimmed.startsWith(u"JP"))
        return prefecture;
    const auto match = isoCode.match(trimmed.toString());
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
        if (std::any_of(value.cbegin(), value.cend(),
                        [](QChar c) { return c == u'\r' || c == u'\n'; })) {
            value.remove(u'\r');
            value.replace(u'\n', u' ');
            row.repairs.append(label(field) + QStringLiteral("の改行を空白にしました"));
        }
        if (const QStringView text = value;
            !text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
            value = value.trimmed();
        // The apostrophe our export and spreadsheets put before a value that
        // would read as a formula is no part of the value.
        if (value.size() > 1 && QStringView(value).startsWith(u'\'') &&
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
        if (fields[field].contains(u'+') &&
            exponentForm.match(fields[field]).hasMatch())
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
    if (fields[Amount].size() >= 16 && longNumber.match(fields[Amount]).hasMatch())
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
