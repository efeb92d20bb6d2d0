#include "exchange/CsvReader.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// The length of the UTF-8 sequence at i, or 0 where the bytes are no UTF-8.
int utf8SequenceAt(const QByteArray &bytes, qsizetype i)
{
    const auto byte = [&bytes](qsizetype at) { return quint8(bytes[at]); };
    const quint8 lead = byte(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    quint32 low = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    quint32 code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < low || code > 0x10FFFF || surrogate ? 0 : length;
}

struct Utf8Scan
{
    qsizetype firstFault = -1;
    qsizetype faults = 0;
    qsizetype multiByte = 0; // characters of more than one byte
};

// With untilHopeless the scan stops once the bytes can no longer pass for
// UTF-8 (fewer than four characters of more than one byte per fault, even if
// the rest were all such characters), as CP932 text cannot.
Utf8Scan scanUtf8(const QByteArray &bytes, qsizetype from, bool untilHopeless)
{
    Utf8Scan scan;
    for (qsizetype i = from; i < bytes.size();) {
        const int length = utf8SequenceAt(bytes, i);
        if (length == 0) {
            if (scan.firstFault < 0)
                scan.firstFault = i;
            ++scan.faults;
            ++i;
            if (untilHopeless && 4 * scan.faults > scan.multiByte + (bytes.size() - i) / 2)
                break;
            continue;
        }
        scan.multiByte += length > 1 ? 1 : 0;
        i += length;
    }
    return scan;
}

// The first byte where the bytes are not CP932, or -1. Pairs of the right
// form that the code page leaves empty are looked up one by one only when the
// decoder found one (opening a decoder per pair is slow).
qsizetype firstCp932Fault(const QByteArray &bytes, bool lookUpPairs)
{
    const auto isLead = [](quint8 b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    };
    const auto isTrail = [](quint8 b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 b = quint8(bytes[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF))
            continue;
        if (!isLead(b) || i + 1 >= bytes.size() || !isTrail(quint8(bytes[i + 1])))
            return i;
        if (lookUpPairs) {
            QStringDecoder pair("windows-31j");
            // The decoder only runs when its result is taken.
            [[maybe_unused]] const QString character = pair.decode(bytes.mid(i, 2));
            if (pair.hasError())
                return i;
        }
        ++i;
    }
    return -1;
}

// "3行目の12バイト目": where the byte at the offset stands, both counted from 1.
QString placeOf(const QByteArray &bytes, qsizetype offset)
{
    // lastIndexOf counts a "from" of -1 from the end.
    const qsizetype lineStart = offset == 0 ? 0 : bytes.lastIndexOf('\n', offset - 1) + 1;
    const qsizetype line = bytes.left(lineStart).count('\n') + 1;
    return QStringLiteral("%1行目の%2バイト目").arg(line).arg(offset - lineStart + 1);
}

QString faultMessage(const QString &encoding, const QByteArray &bytes, qsizetype offset)
{
    return QStringLiteral("%1として読めないバイトがあります（%2、0x%3）。\r\n"
                          "ファイルを正しい文字コードで保存し直してください。")
        .arg(encoding, placeOf(bytes, offset),
             QString::number(quint8(bytes[offset]), 16).toUpper().rightJustified(2, u'0'));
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

QString decode(const QByteArray &bytes, QString *encoding, QString *error)
{
    QString name;
    QString text;
    QString fault;
    const bool utf8Bom = bytes.startsWith("\xEF\xBB\xBF");
    const bool utf16Bom = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const Utf8Scan utf8 = utf16Bom ? Utf8Scan{} : scanUtf8(bytes, utf8Bom ? 3 : 0, !utf8Bom);
    if (utf16Bom) {
        name = QStringLiteral("UTF-16 (BOM)");
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        text = decoder.decode(bytes.mid(2));
        if (decoder.hasError() || bytes.size() % 2 != 0)
            fault = QStringLiteral("UTF-16として読めない文字があります。\r\n"
                                   "ファイルを正しい文字コードで保存し直してください。");
    } else if (utf8Bom || utf8.faults == 0 ||
               // Mostly good UTF-8 with a damaged character or two is still UTF-8;
               // CP932 text read as UTF-8 breaks at nearly every character.
               utf8.multiByte >= 4 * utf8.faults) {
        name = utf8Bom ? QStringLiteral("UTF-8 (BOM)") : QStringLiteral("UTF-8");
        text = QString::fromUtf8(bytes.mid(utf8Bom ? 3 : 0));
        if (utf8.faults > 0)
            fault = faultMessage(QStringLiteral("UTF-8"), bytes, utf8.firstFault);
    } else {
        name = QStringLiteral("Shift_JIS (CP932)");
        QStringDecoder decoder("windows-31j");
        text = decoder.decode(bytes);
        if (const qsizetype at = firstCp932Fault(bytes, decoder.hasError()); at >= 0)
            fault = faultMessage(QStringLiteral("Shift_JIS"), bytes, at);
    }
    if (encoding)
        *encoding = name;
    if (error)
        *error = fault;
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
        row.append(std::move(value));
        value = QString();
    };
    const auto endRecord = [&] {
        endValue();
        if (recordHasText) {
            const qsizetype width = row.size();
            rows.append(std::move(row));
            row = QStringList();
            row.reserve(width);
        } else {
            row.clear();
        }
        recordHasText = false;
    };
    // Plain text is taken in runs up to the next character that means something.
    const qsizetype size = text.size();
    const auto runEnd = [&](qsizetype from) {
        if (quoted) {
            const qsizetype quote = text.indexOf(u'"', from);
            return quote < 0 ? size : quote;
        }
        while (from < size) {
            const QChar c = text[from];
            if (c == u'"' || c == delimiter || c == u'\r' || c == u'\n')
                break;
            ++from;
        }
        return from;
    };
    for (qsizetype i = 0; i < size;) {
        const qsizetype end = runEnd(i);
        if (end > i) {
            const QStringView run = text.sliced(i, end - i);
            if (value.isEmpty())
                value = run.toString(); // most values are one run: one exact allocation
            else
                value.append(run);
            recordHasText = recordHasText || !quoted;
            i = end;
            continue;
        }
        const QChar c = text[i];
        if (quoted) {
            // c is a quote: a doubled one stands for itself, a single one ends the quoting.
            if (i + 1 < size && text[i + 1] == u'"') {
                value.append(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"') {
            quoted = true;
            recordHasText = true;
        } else if (c == delimiter) {
            endValue();
            recordHasText = true;
        } else {
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            endRecord();
        }
        ++i;
    }
    endRecord();
    return rows;
}

CsvTable read(const QByteArray &bytes)
{
    CsvTable table;
    const QString text = decode(bytes, &table.encoding, &table.error);
    if (!table.error.isEmpty())
        return table;
    table.delimiter = detectDelimiter(text);
    table.rows = parse(text, table.delimiter);
    return table;
}

} // namespace CsvReader
