#pragma once

#include <QList>
#include <QString>

class StyleItemServices;

// Reads a destination out of free text: lines such as "氏名 = 山田太郎" or
// "お届け先住所 = 東京都千代田区丸の内1-2-3", recognised by a key word anywhere
// in the line, and puts each part into the text item of its slot. These slots
// are the paste's own: 1-2 postal code, 3-4 address, 5 name, 6 kana reading,
// 7-9 telephone, 19 order number.
namespace FreeTextPaste {

struct SlotText
{
    int slot;
    QString text;

    bool operator==(const SlotText &) const = default;
};

// The parts the text holds, line by line, in the order they are written.
QList<SlotText> read(const QString &text);

// Writes every part into its slot, creating the item when the style has none.
// Raises ConversionError as selecting an item does.
void apply(const QString &text, StyleItemServices &items);

} // namespace FreeTextPaste
