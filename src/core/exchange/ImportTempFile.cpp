#include "exchange/ImportTempFile.h"

#include "text/TextFile.h"

namespace ImportTempFile {

QString fileName()
{
    return QStringLiteral("csvImport.tmp");
}

QString line(const QStringList &fields)
{
    QString text;
    for (const QString &field : fields)
        text += field + u',';
    return text;
}

bool write(const QString &path, const QList<QStringList> &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(line(row));
    return TextFile::writeLines(path, lines);
}

} // namespace ImportTempFile
