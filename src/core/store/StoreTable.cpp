/*
 * Implements the reading side of StoreTable over the cells the engines appended row after row,
 * plus the column registration they call before appending cells.
 */
#include "store/StoreTable.h"

#include "store/StoreException.h"

#include <QLocale>

// With 2 rows, the row goes from 0 to 1 and from 1 to 2, both returning true, and 2 is eof; a
// further call returns false.
bool StoreTable::next()
{
    if (eof())
        return false;
    ++mRow;
    return true;
}

QString StoreTable::fieldAsString(int column) const
{
    if (eof())
        throw StoreException(QStringLiteral("Table is at End of File"));
    // A row's cells are contiguous, so the row times the column count plus the column picks one
    // cell.
    const Cell &cell = mResults.at(std::size_t(mRow) * mColCount + column);
    if (const auto *number = std::get_if<qint64>(&cell))
        return QString::number(*number);
    // Gives the shortest form that reads back as the same double: 0.1 gives "0.1".
    if (const auto *number = std::get_if<double>(&cell))
        return QString::number(*number, 'g', QLocale::FloatingPointShortest);
    if (const auto *bytes = std::get_if<QByteArray>(&cell))
        return QString::fromUtf8(*bytes);
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    // An empty cell, SQL NULL, reads as empty text.
    return {};
}

int StoreTable::fieldIndex(const QString &name) const
{
    if (mCols.isEmpty())
        throw StoreException(QStringLiteral("Field %1 Not found. Empty dataset").arg(name));
    const qsizetype index = mCols.indexOf(name.toUpper());
    if (index < 0)
        throw StoreException(QStringLiteral("Field not found in dataset: %1").arg(name));
    return int(index);
}

void StoreTable::addColumn(const QString &name, int type)
{
    // Upper-cased here so that fieldIndex can match names case-blind.
    mCols.append(name.toUpper());
    mColTypes.push_back(type);
    ++mColCount;
}
