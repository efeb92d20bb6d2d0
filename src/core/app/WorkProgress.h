#pragma once

#include <QString>
#include <QStringView>

// What long work tells the user while it runs, and how the user stops it. The
// work names each stage and its number of steps and reports every step done;
// a stop asked for is seen at the next step, and the work then undoes what it
// began, as after a failure. Steps come fast (a label, a row), so an
// implementation shows them only a few times a second.
class WorkProgress
{
public:
    virtual ~WorkProgress() = default;

    // A stage of the work, in the user's words ("印刷データを作成しています…"),
    // and its number of steps.
    virtual void start(const QString &task, qsizetype steps) = 0;
    // done steps of the stage are finished; note names the item just done,
    // for a window that shows it. False once the user has asked to stop.
    virtual bool advance(qsizetype done, QStringView note = {}) = 0;

    // "印刷データを作成しています… 123 / 1000"
    static QString countText(const QString &task, qsizetype done, qsizetype steps)
    {
        return QStringLiteral("%1 %2 / %3").arg(task).arg(done).arg(steps);
    }
};
