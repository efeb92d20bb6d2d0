#include "addressbook/SenderPickerDialog.h"

#include "addressbook/SenderTree.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SenderPickerDialog::SenderPickerDialog(QWidget *parent)
    : QDialog(parent)
    , mHeading(new QLabel)
    , mGroup(new QGroupBox)
    , mList(new SenderTree)
{
    setObjectName(QStringLiteral("fsenderKensaku"));
    mHeading->setObjectName(QStringLiteral("Label4"));
    mGroup->setObjectName(QStringLiteral("GroupBox2"));
    mList->setObjectName(QStringLiteral("companylist"));
    auto *groupLayout = new QVBoxLayout(mGroup);
    groupLayout->addWidget(mList);

    auto *clear = new QPushButton(QStringLiteral("指定解除"));
    clear->setObjectName(QStringLiteral("ClearButton"));
    // Keeps Enter from pressing "指定解除" when that button has focus.
    clear->setAutoDefault(false);
    auto *run = new QPushButton(QStringLiteral("実　行"));
    run->setObjectName(QStringLiteral("RunButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(run);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mHeading);
    layout->addWidget(mGroup);
    layout->addLayout(buttons);

    connect(clear, &QPushButton::clicked, this, &SenderPickerDialog::clearChoice);
    connect(run, &QPushButton::clicked, this, &QDialog::accept);
}

void SenderPickerDialog::setSenders(const SenderTree &source)
{
    mList->copyFrom(source);
    // The sort state lives in this tree and survives later setSenders calls, so a column sorted in
    // an earlier run is sorted again.
    mList->resort();
}

void SenderPickerDialog::setHeading(const QString &heading)
{
    mHeading->setText(heading);
}

void SenderPickerDialog::setGroupCaption(const QString &caption)
{
    mGroup->setTitle(caption);
}

QString SenderPickerDialog::selectedId() const
{
    return mList->selectedId();
}

QString SenderPickerDialog::selectedName() const
{
    return mList->selectedName();
}

void SenderPickerDialog::clearChoice()
{
    mList->clearSelection();
    mList->setCurrentItem(nullptr);
}
