#pragma once

#include "render/TextBox.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The text items of a loaded style that print a datum, each with its box. A
// composition only rewrites the items' texts, so the items are found and
// their boxes read once however many labels the style composes.
class SlotBoxes
{
public:
    struct Text
    {
        QString text;
        TextBox *box;
        bool stepped; // drawn a character at a time
    };

    // The items of the style holding a text, in the style's order.
    QList<Text> texts(const QStringList &styleLines);

private:
    struct Slot
    {
        qsizetype line; // in the style
        // The item's line before and after its text: another item when they differ.
        QString head;
        QString tail;
        TextBox box;
        bool stepped;
    };

    void find(const QStringList &styleLines);

    QString mHeader; // of the style whose items are known
    qsizetype mLineCount = -1;
    std::vector<Slot> mSlots;
};
