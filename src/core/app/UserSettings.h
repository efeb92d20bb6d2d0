#pragma once

#include <QString>
#include <QStringList>

// The options kept in the settings file between runs, as plain values; the
// main window copies them into its controls after reading and back before writing.
struct UserSettings
{
    int zipChange = 0; // 1: no prefecture name before an address found from a postal code
    QStringList items{QString(), QString(), QString(), QString()}; // fixed item names 1 to 4
    QString fixKingaku;
    int copies = 1;
    bool previewLocate = false; // apply the whole-form offset on the preview
    bool datePrint = false;     // true: do not print the date
    bool itemFix = false;
    bool yenMark = false;
    bool rirekiWrite = false; // true: do not record printed labels
    int paper = -1;           // the paper variant last chosen; -1: none kept (not written)

    // Applies the file's lines over `defaults`, the controls' current state. A
    // missing or unreadable file leaves them as they are.
    static UserSettings read(const QString &path, const UserSettings &defaults);
    static UserSettings fromLines(const QStringList &lines, UserSettings settings);

    QStringList toLines() const;
    bool write(const QString &path) const;
};
