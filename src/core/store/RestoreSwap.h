#pragma once

#include <QString>
#include <QStringList>

// Puts checked copies of the database files ("addressXe2.db3.restore" beside
// "addressXe2.db3") in place of the live files, so that a kill at any moment
// leaves the old files or the new ones, each whole.
//
// A marker file, written once both copies are complete, decides: without it
// the copies may be unfinished and are thrown away (the old data stays);
// with it every copy is finished and each is renamed over its live file, the
// journal of the old file removed first so it can never be played onto the
// new one. recover() does what a kill left undone, at the next start.
class RestoreSwap
{
public:
    enum class Outcome
    {
        Nothing,
        Finished,
        Undone,
        Failed
    };

    // names: the file names of the live files, all swapped as one.
    RestoreSwap(const QString &databaseFolder, const QStringList &names);

    // The copy of the live file name that the swap puts in its place.
    QString incoming(const QString &name) const;

    // Runs the swap's steps in order; true when all ran. `steps` stops it
    // early, leaving what a kill at that point would leave.
    bool run(int steps = -1);
    int stepCount() const;

    // Finishes or undoes a swap that a kill interrupted; Failed when a file
    // could not be moved (the marker then stays for the next try).
    Outcome recover();
    // What recover() did, for the user; empty for Nothing.
    static QString outcomeText(Outcome outcome);

private:
    bool writeMarker();
    bool swapIn(const QString &name);
    QString marker() const;
    QString live(const QString &name) const;

    QString mFolder;
    QStringList mNames;
};
