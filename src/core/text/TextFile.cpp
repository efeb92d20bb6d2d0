/*
 * Reads and writes the program's line-based text files. Decoding takes the encoding from a
 * byte-order mark, or falls back to CP932, then unifies the line ends and splits the text.
 * Encoding joins the lines with CR LF and tries CP932 before UTF-8 with a mark. writeWhole sends
 * each write through QSaveFile, so a failed write leaves the old file in place.
 */
#include "text/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char *Cp932 = "windows-31j";

QString decode(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    QStringDecoder decoder(Cp932);
    return decoder.decode(bytes);
}

} // namespace

namespace TextFile {

QStringList decodeLines(const QByteArray &bytes)
{
    QString text = decode(bytes);
    // A U+FEFF that survives decoding is dropped so that it does not become part of the first
    // line's text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced first so that it counts as one line end, not two; a lone CR then counts as
    // a line end too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // Text that ends in a line end splits into a trailing empty piece, which is dropped; empty
    // input gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ReadResult readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {true, decodeLines(file.readAll())};
}

std::optional<QByteArray> toCp932(const QString &text)
{
    QStringEncoder encoder(Cp932);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QByteArray encodeLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    if (auto bytes = toCp932(text))
        return *bytes;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeLines(const QString &path, const QStringList &lines)
{
    return writeWhole(path, encodeLines(lines));
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile commits whatever reached the disk, also when flushing the rest
    // failed: only a whole write and flush may replace the old file.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

} // namespace TextFile
