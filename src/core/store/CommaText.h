#pragma once

#include <QStringList>
#include <QStringView>

// Splits one line of a comma-separated list the way comma texts are read:
// fields end at a comma or at white space (any character up to the space)
// outside double quotes; white space around a comma belongs to neither field;
// a double-quoted field may hold commas and spaces, a doubled double quote in
// it stands for one, and a quote left open runs to the end of the line. A comma
// at the very end adds an empty last field; an empty line has no fields.
QStringList splitCommaText(QStringView line);
