#pragma once

#include "exchange/ImportFields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Which column of a CSV file feeds each of the fourteen import fields, and
// whether the file's first row is a header.
class ImportMapping
{
public:
    static constexpr int NoColumn = -1;

    ImportMapping();

    // The last mapping used, kept in each edition's conf folder.
    static QString rememberedFileName() { return QStringLiteral("csvImportMapping.txt"); }

    bool hasHeader() const { return mHasHeader; }
    void setHasHeader(bool hasHeader) { mHasHeader = hasHeader; }
    int column(int field) const { return mColumns[field]; }
    void setColumn(int field, int column) { mColumns[field] = column; }
    bool isEmpty() const;
    int mappedFields() const;

    // The values of one record for the fourteen fields; empty where no column is set.
    QStringList fieldsOf(const QStringList &record) const;

    // The program's own destination export ("名前1","名前2","郵便番号",...),
    // recognised by its header so that it imports back unchanged.
    static std::optional<ImportMapping> forOwnExport(const QStringList &header);

    // Presets map by column names, so they work whatever the columns' order.
    static QStringList presetNames();
    // Nothing when the name is unknown or no column of the header matches.
    static std::optional<ImportMapping> preset(const QString &name, const QStringList &header);

    // "見出し=1" and one "名前1=3" line per mapped field (columns from 1). A
    // column may also be named by its header text.
    QString toText() const;
    // Nothing, with the reason in error, for a line that names no field or column.
    static std::optional<ImportMapping> fromText(const QString &text, const QStringList &header,
                                                 QString *error = nullptr);

private:
    bool mHasHeader = false;
    std::array<int, ImportFields::Count> mColumns;
};
