#include "platform/ProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>
#include <QWidget>

namespace {
constexpr int ShowAfterMs = 500;
}

ProgressWindow::ProgressWindow(QWidget *owner)
    : mOwner(owner)
    , mCaption(owner ? owner->windowTitle() : QString())
    , mDialog(new QProgressDialog(owner))
{
    // Not shown before the work starts, however long a dialog before it stays open.
    mDialog->reset();
    mDialog->setCancelButtonText(QStringLiteral("中止"));
    mDialog->setWindowModality(Qt::WindowModal);
    mDialog->setMinimumDuration(ShowAfterMs);
    mDialog->setAutoReset(false);
    mDialog->setAutoClose(false);
    mDialog->setMinimumWidth(360);
}

ProgressWindow::~ProgressWindow()
{
    delete mDialog;
    if (mOwner)
        mOwner->setWindowTitle(mCaption);
}

void ProgressWindow::start(const QString &task, qsizetype steps)
{
    mTask = task;
    mSteps = steps;
    mDialog->setMaximum(int(steps));
    mDialog->setLabelText(countText(task, 0, steps));
    // Starts the half second after which the dialog shows.
    mDialog->setValue(0);
}

bool ProgressWindow::advance(qsizetype done, QStringView note)
{
    if (!mPace.due(done, mSteps))
        return !mDialog->wasCanceled();
    if (mOwner && !note.isEmpty())
        mOwner->setWindowTitle(note.toString());
    mDialog->setLabelText(countText(mTask, done, mSteps));
    // A modal dialog lets the window answer, and the stop button be pressed, here.
    mDialog->setValue(int(done));
    if (mDialog->isHidden())
        QApplication::processEvents();
    return !mDialog->wasCanceled();
}
