#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One copy of an edition per data home. The first copy holds a lock file in
// the edition's work folder and listens for later starts; a later start finds
// the lock held, asks the first copy to bring its window forward and ends.
// The lock goes with the copy however it ends; one left by a copy that
// crashed is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &workFolder, QObject *parent = nullptr);

    // True when this is the only copy; otherwise the running copy has been
    // asked to come forward.
    bool claim();

signals:
    // A later start asked this copy to show its window.
    void raiseRequested();

private:
    void answer();

    QString mWorkFolder;
    QLockFile mLock;
    QLocalServer mServer;
};
