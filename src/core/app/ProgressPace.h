#pragma once

#include <QElapsedTimer>

// Lets a progress display repaint a few times a second rather than at every
// step, and always at a stage's last step, so that reporting costs the work
// nothing measurable.
class ProgressPace
{
public:
    explicit ProgressPace(int intervalMs = 100)
        : mIntervalMs(intervalMs)
    {
        mSinceShown.start();
    }

    bool due(qsizetype done, qsizetype steps)
    {
        if (done < steps && mSinceShown.elapsed() < mIntervalMs)
            return false;
        mSinceShown.restart();
        return true;
    }

private:
    int mIntervalMs;
    QElapsedTimer mSinceShown;
};
