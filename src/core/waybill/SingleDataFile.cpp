/*
 * Reads and writes the current waybill's lines through the text-file helpers, and turns a failed
 * read into an empty optional instead of partial lines.
 */
#include "waybill/SingleDataFile.h"

#include "text/TextFile.h"

namespace SingleDataFile {

std::optional<QStringList> read(const QString &path)
{
    TextFile::ReadResult result = TextFile::readLines(path);
    if (!result.ok)
        return std::nullopt;
    return std::move(result.lines);
}

bool write(const QString &path, const QStringList &lines)
{
    return TextFile::writeLines(path, lines);
}

} // namespace SingleDataFile
