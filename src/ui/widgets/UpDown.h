#pragma once

#include <QWidget>

class NumberEdit;

// The small up and down buttons beside a numeric field; each click steps the
// field exactly as its arrow keys do (increment, limits, wrap and events).
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(NumberEdit *buddy, QWidget *parent = nullptr);

private:
    void step(int key);

    NumberEdit *mBuddy;
};
