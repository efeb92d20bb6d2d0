#pragma once

#include <QList>
#include <QString>

// One row of the edition table: the six products one executable can be,
// chosen by the executable's own file name.
struct EditionInfo
{
    int code = 10;
    QString exeName;      // "vindra_xe2"; a trailing ".exe" on the running file is ignored
    QString word;         // "vindra": names the icon, picture and help folder
    QString title;        // application title
    QString banner;       // file in images/
    QString defaultStyle; // file in style/

    QString workFolderName() const { return exeName; }
    QString iconFile() const { return word.isEmpty() ? QString() : word + QStringLiteral(".ico"); }
    QString pictureFile() const
    {
        return word.isEmpty() ? QString() : word + QStringLiteral(".png");
    }
    // Relative to the install folder; empty when the edition has no offline help.
    QString helpPage() const
    {
        return word.isEmpty() ? QString() : QStringLiteral("help/%1/index.html").arg(word);
    }
};

namespace Editions {

// The title the program carries before an edition applies its own.
QString programTitle();
const QList<EditionInfo> &all();
const EditionInfo &byCode(int code);
// The row whose executable name equals fileName exactly (case-sensitive), with
// one trailing ".exe" ignored; edition 10 for any other name.
const EditionInfo &detect(const QString &fileName);

} // namespace Editions
