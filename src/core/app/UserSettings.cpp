/*
 * Reads and writes user settings as lines of "[KEY]=value". fromLines overlays each recognised
 * line onto a given settings value, read falls back to the defaults when the file cannot be read,
 * and toLines produces the fixed order that write stores. Five check boxes share one Flag table
 * that both directions walk through member pointers.
 */
#include "app/UserSettings.h"

#include "text/NumberText.h"
#include "text/TextFile.h"

namespace {

struct Flag
{
    const char *key;
    // A pointer to a bool member, so a single loop can both set and print every flag.
    bool UserSettings::*member;
};

constexpr Flag Flags[] = {
    {"[Preview_Locate]", &UserSettings::previewLocate},
    {"[DatePrint]", &UserSettings::datePrint},
    {"[ItemFix]", &UserSettings::itemFix},
    {"[YenMark]", &UserSettings::yenMark},
    {"[RirekiWrite]", &UserSettings::rirekiWrite},
};

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

UserSettings UserSettings::fromLines(const QStringList &lines, UserSettings settings)
{
    for (const QString &line : lines) {
        // Check boxes only change on an exact "True" or "False".
        for (const Flag &flag : Flags) {
            const QString key = QString::fromLatin1(flag.key) + u'=';
            // Example: "[DatePrint]=True" sets datePrint, while "[DatePrint]=true" or
            // "[DatePrint]=1" leaves it as it was.
            if (line == key + boolText(true))
                settings.*flag.member = true;
            else if (line == key + boolText(false))
                settings.*flag.member = false;
        }
        // Lines without '=' are skipped; the key ends at the first '=', so a value may itself
        // contain '='.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        // Example: "[ZIP_CHANGE]=2" becomes 0, since only "1" gives 1. An unreadable copy count
        // becomes 1, while an unreadable paper keeps the value it had.
        if (key == QStringLiteral("[ZIP_CHANGE]"))
            settings.zipChange = value == QStringLiteral("1") ? 1 : 0;
        else if (key == QStringLiteral("[FixKingaku]"))
            settings.fixKingaku = value;
        else if (key == QStringLiteral("[COPYS]"))
            settings.copies = strToIntDef(value, 1);
        else if (key == QStringLiteral("[PAPER]"))
            settings.paper = strToIntDef(value, settings.paper);
        // Item keys count from 1, so [ITEM1] fills items[0]; keys past the given list's length are
        // ignored.
        for (int i = 0; i < settings.items.size(); ++i) {
            if (key == QStringLiteral("[ITEM%1]").arg(i + 1))
                settings.items[i] = value;
        }
    }
    return settings;
}

UserSettings UserSettings::read(const QString &path, const UserSettings &defaults)
{
    const TextFile::ReadResult file = TextFile::readLines(path);
    return file.ok ? fromLines(file.lines, defaults) : defaults;
}

QStringList UserSettings::toLines() const
{
    // [Version] is always written first, but fromLines does not read it back.
    QStringList lines{QStringLiteral("[Version]=1.00"),
                      QStringLiteral("[ZIP_CHANGE]=%1").arg(zipChange)};
    for (int i = 0; i < items.size(); ++i)
        lines.append(QStringLiteral("[ITEM%1]=").arg(i + 1) + items[i]);
    lines.append(QStringLiteral("[FixKingaku]=") + fixKingaku);
    lines.append(QStringLiteral("[COPYS]=%1").arg(copies));
    for (const Flag &flag : Flags)
        lines.append(QString::fromLatin1(flag.key) + u'=' + boolText(this->*flag.member));
    // A negative paper is left out, so reading the file back keeps the defaults' paper.
    if (paper >= 0)
        lines.append(QStringLiteral("[PAPER]=%1").arg(paper));
    return lines;
}

bool UserSettings::write(const QString &path) const
{
    return TextFile::writeLines(path, toLines());
}
