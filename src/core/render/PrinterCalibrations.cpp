/*
 * Stores each printer's calibration in an INI file at the given path, one group per device name,
 * and opens a new QSettings for every call so nothing is held between calls. forPrinter returns
 * the identity unless the group has a scale and every field parses with plausible scales. set and
 * clear report whether the file was synced without error.
 */
#include "render/PrinterCalibrations.h"

#include "text/ConversionError.h"

#include <QSettings>

namespace {

// QSettings takes "/" in a key as a group separator; a device name is one key.
QString groupOf(const QString &device)
{
    // Percent encoding turns "/" into "%2F", so a name such as "A/B" stays a single group and is
    // never split into nested groups.
    return QString::fromLatin1(device.toUtf8().toPercentEncoding());
}

// A ConversionError becomes false, and the assignment is skipped, so value keeps its default.
bool parsed(const QSettings &file, const char *key, Fixed4 &value)
{
    try {
        value = Fixed4::parse(file.value(QLatin1String(key)).toString());
        return true;
    } catch (const ConversionError &) {
        return false;
    }
}

// sync writes the changes out; status reports whether reading or writing the file failed.
bool synced(QSettings &file)
{
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

PrinterCalibrations::PrinterCalibrations(QString path)
    : mPath(std::move(path))
{}

PrinterCalibration PrinterCalibrations::forPrinter(const QString &device) const
{
    QSettings file(mPath, QSettings::IniFormat);
    file.beginGroup(groupOf(device));
    PrinterCalibration c;
    // A group without scaleX counts as no calibration, and none of its other fields are parsed.
    if (!file.contains(QStringLiteral("scaleX")))
        return {};
    // A single field that fails to parse, or a scale outside range, discards the whole group, so
    // partial values are never returned.
    if (!parsed(file, "offsetX", c.offsetXmm) || !parsed(file, "offsetY", c.offsetYmm) ||
        !parsed(file, "scaleX", c.scaleX) || !parsed(file, "scaleY", c.scaleY) || !c.isPlausible())
        return {};
    return c;
}

bool PrinterCalibrations::set(const QString &device, const PrinterCalibration &c)
{
    QSettings file(mPath, QSettings::IniFormat);
    file.beginGroup(groupOf(device));
    // The plain device name is stored as well, since the group key holds only its encoded form.
    file.setValue(QStringLiteral("printer"), device);
    file.setValue(QStringLiteral("offsetX"), c.offsetXmm.toShortText());
    file.setValue(QStringLiteral("offsetY"), c.offsetYmm.toShortText());
    file.setValue(QStringLiteral("scaleX"), c.scaleX.toShortText());
    file.setValue(QStringLiteral("scaleY"), c.scaleY.toShortText());
    file.endGroup();
    return synced(file);
}

bool PrinterCalibrations::clear(const QString &device)
{
    QSettings file(mPath, QSettings::IniFormat);
    // Removing the group key deletes every value stored under that device.
    file.remove(groupOf(device));
    return synced(file);
}
