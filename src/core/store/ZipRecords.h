#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The rows of one postal-code search. The four texts of every row share one
// buffer, so even the whole table costs a few megabytes and no allocation per
// text. Each text is cut to what a row of the guide holds in the ANSI code page
// (7, 40, 60 and 80 bytes), never inside a character.
class ZipRecords
{
public:
    enum Field
    {
        Code,
        Area,
        City,
        Location,
        FieldCount
    };
    static constexpr std::array<int, FieldCount> MaxBytes = {7, 40, 60, 80};

    qsizetype size() const { return qsizetype(mEntries.size()); }
    bool isEmpty() const { return mEntries.empty(); }
    // Valid while the records live and are not appended to.
    QStringView field(qsizetype row, Field field) const;

    void append(QStringView code, QStringView area, QStringView city, QStringView location);
    void clear();

    // The longest start of text that takes at most maxBytes bytes in CP932:
    // one byte for ASCII and half-width katakana, two for any other character.
    static QStringView cut(QStringView text, int maxBytes);

private:
    struct Entry
    {
        std::uint32_t offset;
        std::array<std::uint8_t, FieldCount> length;
    };

    QString mText;
    std::vector<Entry> mEntries;
};
