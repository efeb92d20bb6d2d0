#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal delivered on the event loop, so
// a stop request runs the same close sequence as the user's close.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void stopRequested();

private:
    static void handle(int signalNumber);
    void readPending();

    QSocketNotifier *mNotifier = nullptr;
};
