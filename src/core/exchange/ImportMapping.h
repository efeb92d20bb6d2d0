#pragma once

#include "exchange/ImportFields.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Which columns of a CSV file feed each of the fourteen import fields, which
// column names the order a row belongs to, and whether the file's first row
// is a header. A field fed by several columns joins their values: a family
// and a given name, the two halves of a postal code, the three parts of a
// telephone number.
class ImportMapping
{
public:
    static constexpr int NoColumn = -1;

    ImportMapping();

    // The last mapping used, kept in each edition's conf folder.
    static QString rememberedFileName() { return QStringLiteral("csvImportMapping.txt"); }
    // The name of the order column in the text form and on screen.
    static QString orderLabel() { return QStringLiteral("注文番号"); }

    bool hasHeader() const { return mHasHeader; }
    void setHasHeader(bool hasHeader) { mHasHeader = hasHeader; }
    // The field's first column, NoColumn when it has none.
    int column(int field) const;
    const QList<int> &columns(int field) const { return mColumns[field]; }
    // NoColumn clears the field.
    void setColumn(int field, int column);
    void setColumns(int field, const QList<int> &columns) { mColumns[field] = columns; }
    // Rows with the same value in this column are one order, and become one
    // destination; NoColumn when every row is one.
    int orderColumn() const { return mOrderColumn; }
    void setOrderColumn(int column) { mOrderColumn = column; }
    bool isEmpty() const;
    int mappedFields() const;

    // The values of one record for the fourteen fields; empty where no column is set.
    QStringList fieldsOf(const QStringList &record) const;
    // The record's order, empty without an order column.
    QString orderOf(const QStringList &record) const;

    // The program's own destination export ("名前1","名前2","郵便番号",...),
    // recognised by its header so that it imports back unchanged.
    static std::optional<ImportMapping> forOwnExport(const QStringList &header);

    // Presets map by column names, so they work whatever the columns' order.
    static QStringList presetNames();
    // Nothing when the name is unknown or no column of the header matches.
    static std::optional<ImportMapping> preset(const QString &name, const QStringList &header);
    // The preset a header calls for by its column names: a shop's order file
    // takes its shop's preset, any other file the preset that knows the most
    // of its columns. Nothing when no preset knows a column.
    static std::optional<ImportMapping> byColumnNames(const QStringList &header);

    // "見出し=1" and one "名前1=3" line per mapped field (columns from 1;
    // "名前1=3+4" joins two). A column may also be named by its header text.
    QString toText() const;
    // Nothing, with the reason in error, for a line that names no field or column.
    static std::optional<ImportMapping> fromText(const QString &text, const QStringList &header,
                                                 QString *error = nullptr);

private:
    bool mHasHeader = false;
    std::array<QList<int>, ImportFields::Count> mColumns;
    int mOrderColumn = NoColumn;
};
