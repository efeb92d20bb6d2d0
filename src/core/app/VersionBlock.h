#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A program's version data under the standard keys of a version block
// ("CompanyName", "ProductVersion", ...). Keys without a value are left out.
class VersionBlock
{
public:
    explicit VersionBlock(QHash<QString, QString> values);

    // This program's own, from the build.
    static VersionBlock program();
    // The twelve standard keys in their usual order, then "Sample-Number".
    static const QStringList &standardKeys();

    QString value(const QString &key) const { return mValues.value(key); }
    // The standard keys that carry a value, in the standard order.
    QStringList presentKeys() const;
    // "ProductVersion   : 1.0.0": the key padded to 16 characters, then the value.
    static QString keyLine(const QString &key, const QString &value);

private:
    QHash<QString, QString> mValues;
};
