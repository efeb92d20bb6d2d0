/*
 * Keeps each row's four texts back to back in one shared QString, with one Entry per row holding
 * where its texts start and how many UTF-16 units each takes. append cuts every text with cut
 * before storing it, so a length never exceeds its byte limit of at most 80 and always fits the
 * uint8_t. field adds up the lengths in front of the wanted text to find where it starts. clear
 * releases both the buffer and the entries.
 */
#include "store/ZipRecords.h"

namespace {

int cp932Bytes(char32_t c)
{
    // Half-width katakana (U+FF61 to U+FF9F) takes one byte like ASCII, and every other character
    // takes two.
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

} // namespace

QStringView ZipRecords::field(qsizetype row, Field field) const
{
    const Entry &entry = mEntries[std::size_t(row)];
    qsizetype offset = entry.offset;
    // For City the start is the row's offset plus the lengths of Code and Area.
    for (int f = 0; f < field; ++f)
        offset += entry.length[f];
    return QStringView(mText).sliced(offset, entry.length[field]);
}

void ZipRecords::append(QStringView code, QStringView area, QStringView city, QStringView location)
{
    // Grows by half again, not by each row's few characters.
    if (mText.capacity() - mText.size() < 200)
        mText.reserve(mText.capacity() + mText.capacity() / 2 + 4096);
    Entry entry{std::uint32_t(mText.size()), {}};
    const std::array<QStringView, FieldCount> texts = {code, area, city, location};
    for (int f = 0; f < FieldCount; ++f) {
        const QStringView kept = cut(texts[f], MaxBytes[f]);
        entry.length[f] = std::uint8_t(kept.size());
        mText.append(kept);
    }
    mEntries.push_back(entry);
}

void ZipRecords::clear()
{
    mText = QString();
    mEntries = {};
}

QStringView ZipRecords::cut(QStringView text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        qsizetype next = end + 1;
        char32_t c = text[end].unicode();
        // A surrogate pair counts as one two-byte character and is never split; a lone surrogate
        // counts on its own.
        if (text[end].isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[end], text[next++]);
        bytes += cp932Bytes(c);
        // The stop comes before end moves on, so the character that overflows is left out whole:
        // "東京都" with maxBytes 5 counts 2, 4, then 6 and keeps "東京".
        if (bytes > maxBytes)
            break;
        end = next;
    }
    return text.first(end);
}
