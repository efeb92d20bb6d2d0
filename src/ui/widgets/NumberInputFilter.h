#pragma once

#include "widgets/NumberFormat.h"

#include <QString>
#include <optional>

// Which typed characters and which pasted text a numeric edit field takes.
class NumberInputFilter
{
public:
    // The field's text with its selection; without a selection, start is the cursor.
    struct Field
    {
        QString text;
        int selectionStart = 0;
        int selectionLength = 0;
        bool operator==(const Field &) const = default;
    };

    enum class KeyAction
    {
        Drop,   // the character does not go in
        Insert, // the character goes in as usual
        Sign    // the character toggles the field's sign (see withSign)
    };

    NumberInputFilter(const NumberFormat &format, int maxIntLength);

    // For a printable character typed without Ctrl.
    KeyAction keyAction(QChar key, const Field &field) const;
    // The field after typing "-" or "+": the sign at the start is added, replaced
    // or removed, never inserted at the cursor. A selection starting at the very
    // start is deleted first. The cursor stays at the same digit.
    Field withSign(QChar sign, const Field &field) const;
    // The characters of a pasted text that go in place of the selection;
    // nullopt when nothing may be pasted there.
    std::optional<QString> pasted(const QString &clipboard, const Field &field) const;

private:
    bool integerPartFull(const Field &field) const;

    const NumberFormat &mFormat;
    int mMaxIntLength;
};
