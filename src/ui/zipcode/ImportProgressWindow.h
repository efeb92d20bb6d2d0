#pragma once

#include "store/ZipImportProgress.h"

#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

// Shows a running postal-code import: the row's address as the window's
// caption and a progress bar with a stop button. Repaints a few times a second
// rather than for each of the many rows, so the import keeps its speed and the
// window stays responsive. Puts the caption back when it ends.
class ImportProgressWindow : public ZipImportProgress
{
public:
    explicit ImportProgressWindow(QWidget *window);
    ~ImportProgressWindow() override;

    bool rowImported(qsizetype line, qsizetype lines, QStringView area, QStringView city,
                     QStringView location) override;

private:
    QWidget *mWindow;
    QString mCaption;
    QProgressDialog *mProgress;
    QElapsedTimer mSinceUpdate;
};
