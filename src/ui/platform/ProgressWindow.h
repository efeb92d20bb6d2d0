#pragma once

#include "app/ProgressPace.h"
#include "app/WorkProgress.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// Long work in the window: a progress dialog with "中止" that appears only
// once the work has taken half a second, so short work shows nothing. It
// repaints and lets the window answer a few times a second rather than at
// every step. A note names the item just done in the owner's caption, which
// is put back when the work ends.
class ProgressWindow : public WorkProgress
{
public:
    explicit ProgressWindow(QWidget *owner);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    void start(const QString &task, qsizetype steps) override;
    bool advance(qsizetype done, QStringView note = {}) override;

    QProgressDialog *dialog() const { return mDialog; }

private:
    QPointer<QWidget> mOwner;
    QString mCaption;
    QString mTask;
    qsizetype mSteps = 0;
    QProgressDialog *mDialog;
    ProgressPace mPace{50};
};
