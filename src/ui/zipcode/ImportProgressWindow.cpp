/*
 * Reports imported rows through a window-modal progress dialog that appears only after 300 ms.
 * Once 50 ms have passed it redraws, always for the final row, and shows the row's address as the
 * window caption; the destructor restores the saved caption.
 */
#include "zipcode/ImportProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>
#include <QWidget>

namespace {
constexpr int UpdateMs = 50;
}

ImportProgressWindow::ImportProgressWindow(QWidget *window)
    : mWindow(window)
    , mCaption(window->windowTitle())
    , mProgress(new QProgressDialog(QStringLiteral("郵便番号データを取り込んでいます。"),
                                    QStringLiteral("中止"), 0, 0, window))
{
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setMinimumDuration(300);
    // Without this, the dialog would reset itself as soon as the value reached the maximum.
    mProgress->setAutoReset(false);
    mSinceUpdate.start();
}

ImportProgressWindow::~ImportProgressWindow()
{
    delete mProgress;
    mWindow->setWindowTitle(mCaption);
}

bool ImportProgressWindow::rowImported(qsizetype line, qsizetype lines, QStringView area,
                                       QStringView city, QStringView location)
{
    // Once line reaches lines the report always goes through, so the bar ends full. A row 20 ms
    // after the last redraw is skipped and counts as not stopped.
    if (line < lines && mSinceUpdate.elapsed() < UpdateMs)
        return true;
    mSinceUpdate.restart();
    mWindow->setWindowTitle(area.toString().append(city).append(location));
    mProgress->setMaximum(int(lines));
    mProgress->setValue(int(line));
    // This lets a click on the stop button be delivered before wasCanceled is read.
    QApplication::processEvents();
    return !mProgress->wasCanceled();
}
