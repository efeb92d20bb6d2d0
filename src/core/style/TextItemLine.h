#pragma once

#include <QString>

#include <array>

// A text item's line as its 22 fields, for rewriting some of them. A field past
// the end of a short line reads as empty; a line is always rebuilt with exactly
// 22 fields, each followed by ";".
class TextItemLine
{
public:
    static constexpr int FieldCount = 22;

    explicit TextItemLine(const QString &line);

    // Fields are numbered from 1.
    const QString &field(int n) const { return mFields.at(n - 1); }
    void setField(int n, const QString &text) { mFields.at(n - 1) = text; }
    QString toLine() const;

private:
    std::array<QString, FieldCount> mFields;
};
