#pragma once

#include <QLabel>

// A one-line label that gives up its width before the buttons beside it do:
// it asks for no more than an ellipsis, shows as much of its text as fits,
// with "…" where the rest was cut, and the whole text as its tool tip while
// it is cut. text() is always the whole text.
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(Qt::TextElideMode mode = Qt::ElideRight, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isCut() const;

    Qt::TextElideMode mMode;
};
