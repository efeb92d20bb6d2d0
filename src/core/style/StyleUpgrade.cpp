/*
 * Rewrites a Ver1.0 style in place: text items get two more fields after their anchor, and the
 * first line's version field becomes Ver1.1; any other style is returned untouched.
 */
#include "style/StyleUpgrade.h"

#include "text/FieldCursor.h"

namespace {

const QString Ver10 = QStringLiteral("Ver1.0");

// For char and data the anchor is written twice, e.g. "a;b;c;d;char;10;20;rest" becomes
// "a;b;c;d;char;10;20;10;20;rest"; other kinds come back unchanged.
QString withFarCorner(const QString &line)
{
    FieldCursor cursor(line);
    QStringList fields;
    for (int n = 1; n <= 5; ++n)
        fields.append(cursor.takeField());
    // Fields are counted from 0 here, so index 4 is field 5, the kind.
    if (fields.at(4) != QStringLiteral("char") && fields.at(4) != QStringLiteral("data"))
        return line;
    const QString x = cursor.takeField();
    const QString y = cursor.takeField();
    fields << x << y << x << y;
    return fields.join(u';') + u';' + cursor.rest();
}

} // namespace

namespace StyleUpgrade {

bool fromVer10(QStringList &lines)
{
    QString version;
    for (QString &line : lines) {
        // An empty line ends the style, so lines past it are neither scanned nor changed.
        if (line.isEmpty())
            break;
        // Only lines after the header that named Ver1.0 are rewritten; the header line itself is
        // left for the end.
        if (version == Ver10) {
            line = withFarCorner(line);
            continue;
        }
        FieldCursor cursor(line);
        if (cursor.takeField() == QStringLiteral("header"))
            version = cursor.takeField();
    }
    if (version != Ver10)
        return false;

    // The first line is rewritten: its first two fields are skipped and its rest follows the new
    // version.
    FieldCursor header(lines.first());
    header.takeField();
    header.takeField();
    lines.first() = QStringLiteral("header;Ver1.1;") + header.rest();
    return true;
}

} // namespace StyleUpgrade
