#include "widgets/UpDown.h"

#include "widgets/NumberEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(NumberEdit *buddy, QWidget *parent)
    : QWidget(parent)
    , mBuddy(buddy)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::pair<Qt::ArrowType, int> buttons[] = {{Qt::UpArrow, Qt::Key_Up},
                                                     {Qt::DownArrow, Qt::Key_Down}};
    for (const auto &[arrow, key] : buttons) {
        auto *button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, key = key] { step(key); });
        layout->addWidget(button);
    }
}

void UpDown::step(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(mBuddy, &press);
}
