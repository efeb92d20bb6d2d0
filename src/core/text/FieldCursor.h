#pragma once

#include <QString>

// Reads a ";" record field by field. Each parse owns its cursor, so a parse that
// calls code which parses another record keeps its place.
//
// Past the last ";" the cursor does not advance: takeField returns the remaining
// text again and again, and takeIntField returns 0 without consuming it. Style
// readers depend on this when a record's last field lacks its ";".
class FieldCursor
{
public:
    explicit FieldCursor(QString line = {})
        : mLine(std::move(line))
    {}

    QString takeField();
    // Throws ConversionError when the field is not a decimal integer; an empty field is 0.
    int takeIntField();
    QString rest() const { return mPosition == 0 ? mLine : mLine.mid(mPosition); }

private:
    // The next field's end, or -1 past the last ";".
    qsizetype fieldEnd() const { return mLine.indexOf(u';', mPosition); }

    QString mLine; // whole, so that reading it copies nothing but the fields
    qsizetype mPosition = 0;
};
