/*
 * Splits text into characters and cuts it by UTF-16 units. A high surrogate followed by a low one
 * stays together; a lone surrogate counts as one character.
 */
#include "render/TextCharacters.h"

QStringList textCharacters(const QString &text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        characters.append(text.mid(i, length));
        i += length;
    }
    return characters;
}

QString leadingUnits(const QString &text, qsizetype n)
{
    if (n >= text.size())
        return text;
    // Example: for "ab" followed by a surrogate pair and n = 3, unit 2 is high and unit 3 is low,
    // so n becomes 2 and the result is "ab".
    if (n > 0 && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n);
}
