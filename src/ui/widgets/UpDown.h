#pragma once

#include <QWidget>

class NumberEdit;

// The small up and down buttons beside a numeric field; each click steps the
// field as its arrow keys would (increment, limits, wrap and events), also
// when the field leaves the keys to the text.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(NumberEdit *buddy, QWidget *parent = nullptr);

private:
    NumberEdit *mBuddy;
};
