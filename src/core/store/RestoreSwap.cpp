/*
 * Replaces live database files with restore copies under a marker. run lists the steps (write the
 * marker, swap each name, remove the marker) and stops at the first that fails. recover decides by
 * the marker alone: with it, copies still present are swapped in; without it, they are deleted.
 * QSaveFile makes the marker appear whole or not at all.
 */
#include "store/RestoreSwap.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <functional>
#include <system_error>

namespace {

const QString IncomingSuffix = QStringLiteral(".restore");

// What SQLite may keep beside a database file.
const QString Companions[] = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                              QStringLiteral("-shm")};

// Renames over an existing target in one step, as QFile::rename does not.
bool replace(const QString &from, const QString &to)
{
    // With an error_code the rename never throws, and failure becomes false.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    return !error;
}

} // namespace

RestoreSwap::RestoreSwap(const QString &databaseFolder, const QStringList &names)
    : mFolder(databaseFolder)
    , mNames(names)
{}

QString RestoreSwap::incoming(const QString &name) const
{
    return live(name) + IncomingSuffix;
}

QString RestoreSwap::live(const QString &name) const
{
    return mFolder + u'/' + name;
}

// Hidden, so that a listing of the folder shows only the database files.
QString RestoreSwap::marker() const
{
    return mFolder + QStringLiteral("/.restore-pending");
}

bool RestoreSwap::writeMarker()
{
    QSaveFile file(marker());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(mNames.join(u'\n').toUtf8());
    return file.commit();
}

bool RestoreSwap::swapIn(const QString &name)
{
    // A companion that cannot be removed stops the step before the rename, so the old file keeps
    // its journal.
    for (const QString &companion : Companions) {
        const QString path = live(name) + companion;
        if (QFile::exists(path) && !QFile::remove(path))
            return false;
    }
    return replace(incoming(name), live(name));
}

int RestoreSwap::stepCount() const
{
    // The names plus the marker's writing and removal: two names give 4.
    return int(mNames.size()) + 2;
}

bool RestoreSwap::run(int steps)
{
    QList<std::function<bool()>> all;
    all.append([this] { return writeMarker(); });
    for (const QString &name : mNames)
        all.append([this, name] { return swapIn(name); });
    all.append([this] { return QFile::remove(marker()); });
    if (steps < 0)
        steps = int(all.size());
    for (int step = 0; step < steps; ++step) {
        if (!all.at(step)())
            return false;
    }
    // A run cut short by steps returns false even though every step it ran succeeded.
    return steps == int(all.size());
}

RestoreSwap::Outcome RestoreSwap::recover()
{
    if (QFile::exists(marker())) {
        for (const QString &name : mNames) {
            // A copy already renamed no longer exists, so a kill after the first of two swaps
            // finishes only the second.
            if (QFile::exists(incoming(name)) && !swapIn(name))
                return Outcome::Failed;
        }
        return QFile::remove(marker()) ? Outcome::Finished : Outcome::Failed;
    }
    bool undone = false;
    for (const QString &name : mNames) {
        // Without the marker the copies may be unfinished, so they are deleted and the live files
        // stay.
        if (QFile::exists(incoming(name))) {
            QFile::remove(incoming(name));
            undone = true;
        }
    }
    return undone ? Outcome::Undone : Outcome::Nothing;
}

QString RestoreSwap::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Nothing:
        return {};
    case Outcome::Finished:
        return QStringLiteral("前回のリストアが途中で止まっていたため、最後まで行いました。\r\n"
                              "データはバックアップのものになっています。");
    case Outcome::Undone:
        return QStringLiteral("前回のリストアが途中で止まっていたため、取り消しました。\r\n"
                              "データはリストアする前のままです。");
    case Outcome::Failed:
        return QStringLiteral("前回途中で止まったリストアを完了できませんでした。\r\n"
                              "データベースフォルダに書き込めるか確かめてください。");
    }
    return {};
}
