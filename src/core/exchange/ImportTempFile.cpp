/*
 * Writes and reads the two files through which the CSV editor hands rows to the import. line()
 * puts a comma after every value and appends the row number of the user's file when there is one,
 * and fileLineOf() reads that number back from the part after the fields. The left-out counts are
 * written as "merged=" and "refused=" lines. All file access goes through TextFile.
 */
#include "exchange/ImportTempFile.h"

#include "exchange/ImportFields.h"
#include "text/TextFile.h"

namespace ImportTempFile {

QString fileName()
{
    return QStringLiteral("csvImport.tmp");
}

QString leftOutFileName()
{
    return QStringLiteral("csvImportLeftOut.tmp");
}

QString line(const QStringList &fields, int fileLine)
{
    QString text;
    for (const QString &field : fields)
        text += field + u',';
    // Only a positive number is appended, so {"a","b"} with 7 gives "a,b,7" and with 0 gives
    // "a,b,".
    if (fileLine > 0)
        text += QString::number(fileLine);
    return text;
}

int fileLineOf(const QString &line)
{
    const QStringList parts = line.split(u',');
    // A line without a number still splits into one more part than it has fields, an empty one,
    // whose toInt() gives 0; a line with fewer parts also gives 0.
    return parts.size() > ImportFields::Count ? parts[ImportFields::Count].toInt() : 0;
}

bool write(const QString &path, const QStringList &lines)
{
    return TextFile::writeLines(path, lines);
}

bool writeLeftOut(const QString &path, const LeftOut &leftOut)
{
    return TextFile::writeLines(path, {QStringLiteral("merged=%1").arg(leftOut.merged),
                                       QStringLiteral("refused=%1").arg(leftOut.refused)});
}

LeftOut readLeftOut(const QString &path)
{
    LeftOut leftOut;
    for (const QString &line : TextFile::readLines(path).lines) {
        const QString value = line.section(u'=', 1);
        // Lines with any other key are skipped, and a key that never appears keeps its count of 0.
        if (line.startsWith(QStringLiteral("merged=")))
            leftOut.merged = value.toInt();
        else if (line.startsWith(QStringLiteral("refused=")))
            leftOut.refused = value.toInt();
    }
    return leftOut;
}

} // namespace ImportTempFile
