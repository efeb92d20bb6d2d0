/*
 * Splits one line into fields by scanning it with an index: leading blanks are skipped, then each
 * pass takes one quoted or unquoted field and consumes the blanks and at most one comma after it.
 */
#include "store/CommaText.h"

namespace {

bool isBlank(QChar c)
{
    // Blank means codes 1 to 32; NUL stays part of a field.
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

} // namespace

QStringList splitCommaText(QStringView line)
{
    QStringList fields;
    const qsizetype end = line.size();
    qsizetype p = 0;
    while (p < end && isBlank(line[p]))
        ++p;
    while (p < end) {
        if (line[p] == u'"') {
            QString field;
            ++p;
            for (;;) {
                const qsizetype quote = line.indexOf(u'"', p);
                if (quote < 0) {
                    field += line.sliced(p);
                    p = end;
                    break;
                }
                field += line.sliced(p, quote - p);
                p = quote + 1;
                if (p == end || line[p] != u'"')
                    break;
                field += u'"';
                ++p;
            }
            // Text right after a closing quote starts a new field, so "a"b gives a and b.
            fields.append(field);
        } else {
            const qsizetype start = p;
            while (p < end && !isBlank(line[p]) && line[p] != u',')
                ++p;
            fields.append(line.sliced(start, p - start).toString());
        }
        while (p < end && isBlank(line[p]))
            ++p;
        if (p < end && line[p] == u',') {
            ++p;
            if (p == end)
                fields.append(QString());
            while (p < end && isBlank(line[p]))
                ++p;
        }
    }
    return fields;
}
