#pragma once

#include <QByteArray>
#include <QStringList>

#include <variant>
#include <vector>

// The whole result of one query, fetched before the first row is read. A cell
// is empty for SQL NULL, else a qint64, double, QString or QByteArray according
// to its column's type, which the first row fixes.
class StoreTable
{
public:
    using Cell = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    // Column type codes, numbered like SQLite's storage classes.
    enum ColumnType
    {
        Integer = 1,
        Float = 2,
        Text = 3,
        Blob = 4,
        Null = 5
    };

    bool eof() const { return mRow >= mRowCount; }
    // Advances one row; false, staying put, when already past the last row.
    bool next();
    int row() const { return mRow; }
    int rowCount() const { return mRowCount; }
    // 0 when the query returned no row.
    int colCount() const { return mColCount; }

    QString fieldAsString(int column) const;
    // Index of the named column, compared without regard to case.
    int fieldIndex(const QString &name) const;

    // For the engines, which fill the table as they fetch it: the columns
    // first, then the cells row after row.
    void addColumn(const QString &name, int type);
    int columnType(int column) const { return mColTypes[std::size_t(column)]; }
    void appendCell(Cell cell) { mResults.push_back(std::move(cell)); }
    void endRow() { ++mRowCount; }

private:
    std::vector<Cell> mResults; // row after row, cell = row * colCount + column
    QStringList mCols;          // upper-cased names
    std::vector<int> mColTypes;
    int mRowCount = 0;
    int mColCount = 0;
    int mRow = 0;
};
