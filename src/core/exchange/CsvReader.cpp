#include "exchange/CsvReader.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Bytes that are not UTF-8 do not survive the way there and back.
bool isUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// The separator counts of one line, ignoring what stands inside quotes.
int countOutsideQuotes(QStringView line, QChar separator)
{
    int count = 0;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            ++count;
    }
    return count;
}

} // namespace

namespace CsvReader {

QString decode(const QByteArray &bytes, QString *encoding)
{
    QString name;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        name = QStringLiteral("UTF-8 (BOM)");
        text = QString::fromUtf8(bytes.mid(3));
    } else if (isUtf8(bytes)) {
        name = QStringLiteral("UTF-8");
        text = QString::fromUtf8(bytes);
    } else {
        name = QStringLiteral("Shift_JIS (CP932)");
        QStringDecoder decoder("windows-31j");
        text = decoder.decode(bytes);
    }
    if (encoding)
        *encoding = name;
    return text;
}

QChar detectDelimiter(QStringView text)
{
    QList<QStringView> lines;
    for (QStringView line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
        if (lines.size() == 20)
            break;
    }
    QChar best = u',';
    int bestScore = 0;
    for (QChar candidate : {QChar(u','), QChar(u'\t'), QChar(u';')}) {
        QList<int> counts;
        for (QStringView line : lines)
            counts.append(countOutsideQuotes(line, candidate));
        if (counts.isEmpty() || counts.first() == 0)
            continue;
        // Lines that agree with the first one count; quoted line breaks may split a few.
        const int agreeing = int(std::count(counts.begin(), counts.end(), counts.first()));
        const int score = agreeing * 1000 + counts.first();
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

QList<QStringList> parse(QStringView text, QChar delimiter)
{
    QList<QStringList> rows;
    QStringList row;
    QString value;
    bool quoted = false;
    bool recordHasText = false;
    const auto endValue = [&] {
        row.append(value);
        value.clear();
    };
    const auto endRecord = [&] {
        endValue();
        if (recordHasText)
            rows.append(row);
        row.clear();
        recordHasText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                value += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                value += c;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            recordHasText = true;
        } else if (c == delimiter) {
            endValue();
            recordHasText = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            value += c;
            recordHasText = true;
        }
    }
    endRecord();
    return rows;
}

CsvTable read(const QByteArray &bytes)
{
    CsvTable table;
    const QString text = decode(bytes, &table.encoding);
    table.delimiter = detectDelimiter(text);
    table.rows = parse(text, table.delimiter);
    return table;
}

} // namespace CsvReader
