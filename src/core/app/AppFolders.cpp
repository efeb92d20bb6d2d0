/*
 * Works out where a run keeps its files and creates those folders on first use. compose only joins
 * paths under the data home; prepare then creates the work folder and its ini folder, seeds style,
 * conf and database from the install folder, and renames an old destination list.
 */
#include "app/AppFolders.h"

#include "text/FileOps.h"

#include <QDir>
#include <QFileInfo>

AppFolders AppFolders::compose(const QString &installFolder, const QString &dataHome,
                               const EditionInfo &edition, const QString &exeFileName)
{
    AppFolders folders;
    folders.install = installFolder;
    folders.work = dataHome + QStringLiteral("/orvanel/") + edition.workFolderName();
    folders.database = dataHome + QStringLiteral("/orvanel/database");
    // With dot > 0, a name with no dot or only a leading dot stays whole. "vindra_xe2.exe" becomes
    // "vindra_xe2", while ".hidden" is kept as is.
    const qsizetype dot = exeFileName.lastIndexOf(u'.');
    folders.exeBaseName = dot > 0 ? exeFileName.left(dot) : exeFileName;
    return folders;
}

void AppFolders::prepare() const
{
    // mkpath also creates missing parents, so the orvanel folder is made along with the work
    // folder.
    QDir().mkpath(work);
    QDir().mkpath(work + QStringLiteral("/ini"));
    // Each copy depends only on whether the target folder exists, not on what it holds.
    if (!QFileInfo(styleFolder()).isDir())
        FileOps::copyFiles(install + QStringLiteral("/style/*"), styleFolder());
    if (!QFileInfo(confFolder()).isDir())
        FileOps::copyFiles(install + QStringLiteral("/conf/*"), confFolder());
    if (!QFileInfo(database).isDir())
        FileOps::copyFiles(install + QStringLiteral("/databaseXe2/*"), database);

    // Earlier versions kept the destination list as addresslist.dat.
    const QString list = confFolder() + QStringLiteral("/addresslist.lst");
    const QString oldList = confFolder() + QStringLiteral("/addresslist.dat");
    // The rename happens only when the new name is absent, so an existing addresslist.lst is never
    // replaced.
    if (!QFileInfo::exists(list) && QFileInfo::exists(oldList))
        QFile::rename(oldList, list);
}
