/*
 * Carries out the shell-style file operations with QDir and QFile and reports nothing to callers.
 * copyFiles expands the wildcard through the source folder's entry list and replaces same-named
 * targets one by one. deleteFiles also removes hidden and system files. specialFolder answers only
 * the one folder number it knows and gives an empty string for any other.
 */
#include "text/FileOps.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr int CommonAppData = 35;

void copyOverwriting(const QString &source, const QString &target)
{
    // QFile::copy does not overwrite an existing file, so the old target is removed first.
    if (QFileInfo(target).isFile())
        QFile::remove(target);
    QFile::copy(source, target);
}

} // namespace

namespace FileOps {

void copyFiles(const QString &sourceWildcard, const QString &destFolder)
{
    const QFileInfo pattern(sourceWildcard);
    QDir().mkdir(destFolder);
    if (!QFileInfo(destFolder).isDir())
        return;
    const QDir sourceDir = pattern.dir();
    const QStringList names = sourceDir.entryList({pattern.fileName()}, QDir::Files);
    for (const QString &name : names)
        copyOverwriting(sourceDir.filePath(name), QDir(destFolder).filePath(name));
}

void deleteFiles(const QString &folder, const QString &mask)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList({mask}, QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}

QString specialFolder(int csidl)
{
    if (csidl != CommonAppData)
        return {};
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace FileOps
