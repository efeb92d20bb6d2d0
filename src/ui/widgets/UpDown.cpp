/*
 * Stacks two auto-repeating arrow buttons with no margins or spacing between them. Each press,
 * including each repeat while a button is held, calls the buddy field's step with that button's
 * direction.
 */
#include "widgets/UpDown.h"

#include "widgets/NumberEdit.h"

#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(NumberEdit *buddy, QWidget *parent)
    : QWidget(parent)
    , mBuddy(buddy)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::pair<Qt::ArrowType, ArrowDirection> buttons[] = {
        {Qt::UpArrow, ArrowDirection::adUp}, {Qt::DownArrow, ArrowDirection::adDown}};
    for (const auto &[arrow, direction] : buttons) {
        auto *button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        // The direction is copied by an init-capture because C++17 does not allow a structured
        // binding to be captured by name.
        connect(button, &QToolButton::clicked, this,
                [this, direction = direction] { mBuddy->step(direction); });
        layout->addWidget(button);
    }
}
