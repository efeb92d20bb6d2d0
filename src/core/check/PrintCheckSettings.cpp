/*
 * Reads and writes the check's settings as an INI file with two keys: the number of days that
 * makes a parcel a repeat, and a comma-separated list of the kinds switched off. Reading starts
 * from the defaults and overrides only the values that parse. Writing lists every kind that is
 * off, so reading the file back gives the same settings.
 */
#include "check/PrintCheckSettings.h"

#include <QSettings>

namespace {

const QString DaysKey = QStringLiteral("check/duplicateDays");
const QString OffKey = QStringLiteral("check/off");

} // namespace

void PrintCheckSettings::setOn(FindingKind kind, bool on)
{
    // Removing first keeps a kind in the list at most once, so switching it off twice and then on
    // once leaves it on.
    switchedOff.removeAll(kind);
    if (!on)
        switchedOff.append(kind);
}

PrintCheckSettings PrintCheckSettings::read(const QString &path)
{
    PrintCheckSettings settings;
    const QSettings file(path, QSettings::IniFormat);
    bool ok = false;
    const int days = file.value(DaysKey).toString().toInt(&ok);
    // A value that is not a number, or lies outside 0 to MaxDuplicateDays, keeps
    // DefaultDuplicateDays.
    if (ok && days >= 0 && days <= MaxDuplicateDays)
        settings.duplicateDays = days;
    // QSettings reads "a,b" as a list and "a" as a text.
    const QVariant off = file.value(OffKey);
    const QStringList words = off.typeId() == QMetaType::QStringList
                                  ? off.toStringList()
                                  : off.toString().split(u',', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // A word naming no known kind is skipped, so the rest of the list still reads.
        if (const std::optional<FindingKind> kind = FindingKinds::fromWord(word.trimmed()))
            settings.setOn(*kind, false);
    }
    return settings;
}

bool PrintCheckSettings::write(const QString &path) const
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(DaysKey, duplicateDays);
    QStringList words;
    for (const FindingKind kind : FindingKinds::all()) {
        if (!isOn(kind))
            words.append(FindingKinds::word(kind));
    }
    file.setValue(OffKey, words.join(u','));
    file.sync();
    // sync writes the file now, so the status reports a failure to the caller here rather than
    // later.
    return file.status() == QSettings::NoError;
}
