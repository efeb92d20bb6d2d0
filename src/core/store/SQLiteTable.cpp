/*
 * Reads the rows of a fetched result under the SQLiteTable name, raising SQLiteException for
 * reading past the end or for an unknown column.
 */
#include "store/SQLiteTable.h"

#include "store/SQLiteException.h"

#include <QLocale>

bool SQLiteTable::next()
{
    if (eof())
        return false;
    // mRow may reach mRowCount, the end position that eof reports.
    ++mRow;
    return true;
}

QString SQLiteTable::fieldAsString(int column) const
{
    if (eof())
        throw SQLiteException(QStringLiteral("Table is at End of File"));
    // With 3 columns, row 2 column 1 is cell 2*3+1 = 7; at() throws std::out_of_range past the
    // last cell.
    const Cell &cell = mResults.at(std::size_t(mRow) * mColCount + column);
    if (const auto *number = std::get_if<qint64>(&cell))
        return QString::number(*number);
    if (const auto *number = std::get_if<double>(&cell))
        return QString::number(*number, 'g', QLocale::FloatingPointShortest);
    if (const auto *bytes = std::get_if<QByteArray>(&cell))
        return QString::fromUtf8(*bytes);
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    return {};
}

int SQLiteTable::fieldIndex(const QString &name) const
{
    if (mCols.isEmpty())
        throw SQLiteException(QStringLiteral("Field %1 Not found. Empty dataset").arg(name));
    // Names are stored upper-cased, so upper-casing the asked name makes the match case-blind.
    const qsizetype index = mCols.indexOf(name.toUpper());
    if (index < 0)
        throw SQLiteException(QStringLiteral("Field not found in dataset: %1").arg(name));
    return int(index);
}
