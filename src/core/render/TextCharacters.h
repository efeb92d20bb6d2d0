#pragma once

#include <QString>
#include <QStringList>

// Texts are cut and stepped through by character; a surrogate pair is one
// character and is never split.

// The characters of text in order.
QStringList textCharacters(const QString &text);
// The first n UTF-16 units of text, one fewer when the last of them would be
// the first half of a surrogate pair.
QString leadingUnits(const QString &text, qsizetype n);
