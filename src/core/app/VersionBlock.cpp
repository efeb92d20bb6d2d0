/*
 * Holds version data under version-block keys and drops empty values when built, so an empty value
 * counts as absent everywhere. program() fills it from the build's constants. presentKeys walks
 * the fixed standard list rather than the hash, so its order never depends on hashing. keyLine
 * formats one aligned line for showing a key and its value.
 */
#include "app/VersionBlock.h"

#include "app/ProgramVersion.h"

VersionBlock::VersionBlock(QHash<QString, QString> values)
    : mValues(std::move(values))
{
    // Because of this, value() and presentKeys() treat a key given as "" exactly like a key never
    // given; an empty build constant leaves its key unlisted.
    mValues.removeIf([](const auto &entry) { return entry.value().isEmpty(); });
}

VersionBlock VersionBlock::program()
{
    using namespace ProgramVersion;
    // FileVersion and ProductVersion both take the one Version constant. LegalTrademarks,
    // OriginalFilename, SpecialBuild, PrivateBuild and Sample-Number are not set here, so
    // program().presentKeys() never lists them.
    return VersionBlock({
        {QStringLiteral("CompanyName"), QString::fromUtf8(CompanyName)},
        {QStringLiteral("FileDescription"), QString::fromUtf8(FileDescription)},
        {QStringLiteral("FileVersion"), QString::fromUtf8(Version)},
        {QStringLiteral("InternalName"), QString::fromUtf8(InternalName)},
        {QStringLiteral("LegalCopyright"), QString::fromUtf8(LegalCopyright)},
        {QStringLiteral("ProductName"), QString::fromUtf8(ProductName)},
        {QStringLiteral("ProductVersion"), QString::fromUtf8(Version)},
        {QStringLiteral("Comments"), QString::fromUtf8(Comments)},
    });
}

const QStringList &VersionBlock::standardKeys()
{
    static const QStringList keys = {
        QStringLiteral("CompanyName"),      QStringLiteral("FileDescription"),
        QStringLiteral("FileVersion"),      QStringLiteral("InternalName"),
        QStringLiteral("LegalCopyright"),   QStringLiteral("LegalTrademarks"),
        QStringLiteral("OriginalFilename"), QStringLiteral("ProductName"),
        QStringLiteral("ProductVersion"),   QStringLiteral("Comments"),
        QStringLiteral("SpecialBuild"),     QStringLiteral("PrivateBuild"),
        QStringLiteral("Sample-Number"),
    };
    return keys;
}

QStringList VersionBlock::presentKeys() const
{
    QStringList present;
    // Keys in the hash that are not in the standard list are never returned.
    for (const QString &key : standardKeys())
        if (mValues.contains(key))
            present.append(key);
    return present;
}

QString VersionBlock::keyLine(const QString &key, const QString &value)
{
    // leftJustified pads but does not cut: "ProductVersion" (14 characters) gets two spaces, and
    // "OriginalFilename" (16) gets none.
    return key.leftJustified(16) + QStringLiteral(" : ") + value;
}
