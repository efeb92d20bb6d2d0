/*
 * Cuts separated text into numbered fields, each splitter working on a copy and removing one field
 * at a time from its front; they differ in what a number past the last field yields.
 */
#include "text/FieldList.h"

namespace {

const QString Semicolon = QStringLiteral(";");

QString fieldAtCounting(const QString &text, int n, bool keepLastWhenShort)
{
    // The appended ";" makes a trailing field without one count as well.
    QString rest = text + Semicolon;
    QString result;
    int count = 0;
    qsizetype p;
    while ((p = rest.indexOf(Semicolon)) >= 0) {
        const QString field = rest.left(p);
        rest.remove(0, p + 1);
        ++count;
        // With keepLastWhenShort every field overwrites result, so for n past the count the last
        // field remains: fieldAt("a;b", 5) is "b", strictFieldAt("a;b", 5) is empty.
        if (keepLastWhenShort || count == n)
            result = field;
        if (count == n)
            break;
    }
    return result;
}

// Cuts `text` into groups at `separator` after appending one; the n-th group,
// empty past the last one.
QString groupAt(const QString &text, QChar separator, int n)
{
    QString rest = text + separator;
    QString result;
    for (int i = 0; i < n; ++i) {
        const qsizetype p = rest.indexOf(separator);
        // Past the last group indexOf gives −1, the result is empty and remove(0, 0) leaves the
        // text alone, so every later group is empty too: dashField("03-1234", 3) is empty.
        result = p >= 0 ? rest.left(p) : QString();
        rest.remove(0, p + 1);
    }
    return result;
}

} // namespace

QString fieldAt(const QString &text, int n)
{
    return fieldAtCounting(text, n, true);
}

QString strictFieldAt(const QString &text, int n)
{
    return fieldAtCounting(text, n, false);
}

QString separatedField(QString text, const QString &separator, int n)
{
    QString result;
    int i = 0;
    qsizetype p;
    while ((p = text.indexOf(separator)) >= 0) {
        result = text.left(p);
        text.remove(0, p + separator.size());
        if (++i == n)
            break;
    }
    // Fewer than n separators leave i below n, so the result is empty: separatedField("a,b", ",",
    // 2) is empty because b has no separator after it.
    return i < n ? QString() : result;
}

QString dashField(const QString &text, int n)
{
    return groupAt(text, u'-', n);
}

QString slashField(const QString &text, int n)
{
    return groupAt(text, u'/', n);
}

QString commaField(QString text, int n)
{
    QString result;
    int i = 0;
    qsizetype p;
    while ((p = text.indexOf(u',')) >= 0) {
        result = text.left(p);
        text.remove(0, p + 1);
        if (++i == n)
            break;
    }
    // Unlike separatedField, a short text returns the last field found before a ",":
    // commaField("a,b,c", 5) is "b".
    return result;
}

QString removeLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}
