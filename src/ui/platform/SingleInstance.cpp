#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

const QByteArray RaiseRequest = "raise\n";

// A name for the local socket that only copies on the same work folder share.
QString serverName(const QString &workFolder)
{
    const QByteArray path = QDir(workFolder).absolutePath().toUtf8();
    return QStringLiteral("orvanel-") +
           QString::fromLatin1(
               QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString &workFolder, QObject *parent)
    : QObject(parent)
    , mWorkFolder(workFolder)
    , mLock(workFolder + QStringLiteral("/running.lock"))
{
    // Stale only when its process is gone, never by age: a copy may run for days.
    mLock.setStaleLockTime(0);
    connect(&mServer, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::claim()
{
    QDir().mkpath(mWorkFolder);
    const QString name = serverName(mWorkFolder);
    if (mLock.tryLock(0)) {
        // A socket file left by a copy that crashed would keep the name taken.
        QLocalServer::removeServer(name);
        mServer.listen(name);
        return true;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(2000)) {
        socket.write(RaiseRequest);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = mServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(RaiseRequest))
                emit raiseRequested();
        });
    }
}
