#include "exchange/FreeTextPaste.h"

#include "style/StyleItemServices.h"

#include <QRegularExpression>

namespace {

using SlotText = FreeTextPaste::SlotText;

// Splits at the first separator: the text before it and the text after it;
// without a separator the first part is empty and the second the whole text.
std::pair<QString, QString> splitAtFirst(const QString &text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {QString(), text};
    return {text.left(at), text.mid(at + 1)};
}

QList<SlotText> zipCodeParts(const QString &value)
{
    const auto [first, rest] = splitAtFirst(value, u'-');
    return {{1, first.trimmed()}, {2, rest.trimmed()}};
}

QList<SlotText> addressParts(const QString &value)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const qsizetype at = value.indexOf(digit);
    if (at < 0 || at == value.size() - 1)
        return {{3, value}};
    return {{3, value.left(at).trimmed()}, {4, value.mid(at).trimmed()}};
}

QList<SlotText> telephoneParts(const QString &value)
{
    const auto [first, afterFirst] = splitAtFirst(value, u'-');
    const auto [second, rest] = splitAtFirst(afterFirst, u'-');
    return {{7, first.trimmed()}, {8, second.trimmed()}, {9, rest.trimmed()}};
}

struct Key
{
    const char16_t *word;
    QList<SlotText> (*parts)(const QString &value);
};

const Key Keys[] = {
    {u"氏名",
     [](const QString &value) {
         return QList<SlotText>{{5, value}};
     }},
    {u"フリガナ",
     [](const QString &value) {
         return QList<SlotText>{{6, value}};
     }},
    {u"郵便番号", zipCodeParts},
    {u"住所", addressParts},
    {u"電話", telephoneParts},
    {u"注文 =",
     [](const QString &value) {
         return QList<SlotText>{{19, value.left(14)}};
     }},
};

// The parts of one line. A key consumes the line up to its "=" and the parts it
// takes, so the keys after it see only what is left.
QList<SlotText> readLine(QString line)
{
    QList<SlotText> found;
    for (const Key &key : Keys) {
        if (!line.contains(QString::fromUtf16(key.word)))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        QString rest = equals < 0 ? line : line.mid(equals + 1);
        const QList<SlotText> parts = key.parts(rest.trimmed());
        for (const SlotText &part : parts) {
            const qsizetype at = rest.indexOf(part.text);
            if (!part.text.isEmpty() && at >= 0)
                rest.remove(at, part.text.size());
        }
        found += parts;
        line = rest;
    }
    return found;
}

} // namespace

namespace FreeTextPaste {

QList<SlotText> read(const QString &text)
{
    QList<SlotText> found;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text.split(lineBreak))
        found += readLine(line);
    return found;
}

void apply(const QString &text, StyleItemServices &items)
{
    for (const SlotText &part : read(text)) {
        items.dataselect(part.slot);
        items.chrchange(part.slot, part.text);
    }
}

} // namespace FreeTextPaste
