#pragma once

#include <QStringList>

#include <optional>

// The program's text files: CP932 with CR LF line ends and no byte-order mark,
// as the Japanese desktop writes them. Reading also accepts UTF-8 and UTF-16 with
// a byte-order mark, which is how a text that CP932 cannot hold is written.
namespace TextFile {

struct ReadResult
{
    bool ok = false; // false when the file is missing or unreadable
    QStringList lines;
};

// The lines without their line ends. A last line without line end counts; a
// final line end does not add an empty line.
ReadResult readLines(const QString &path);
QStringList decodeLines(const QByteArray &bytes);

// Writes every line followed by CR LF, all or nothing. Text that CP932 cannot
// represent makes the whole file UTF-8 with a byte-order mark instead of losing
// characters. Returns false when the file could not be written.
bool writeLines(const QString &path, const QStringList &lines);
QByteArray encodeLines(const QStringList &lines);

// Replaces the file with the bytes, or leaves it as it was and returns false
// (with the reason in `error` when given).
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The CP932 bytes of a text, or nothing when it cannot be represented.
std::optional<QByteArray> toCp932(const QString &text);

} // namespace TextFile
