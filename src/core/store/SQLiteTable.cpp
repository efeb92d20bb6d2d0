#include "store/SQLiteTable.h"

#include "store/SQLiteException.h"

#include <QLocale>

bool SQLiteTable::next() {
    if (eof())
        return false;
    ++mRow;
    return true;
}

QString SQLiteTable::fieldAsString(int column) const {
    if (eof())
        throw SQLiteException(QStringLiteral("Table is at End of File"));
    const QVariant &cell = mResults.at(std::size_t(mRow) * mColCount + column);
    if (cell.isNull())
        return {};
    switch (mColTypes.at(column)) {
    case Integer:
        return QString::number(cell.toLongLong());
    case Float:
        return QString::number(cell.toDouble(), 'g', QLocale::FloatingPointShortest);
    case Blob:
        return QString::fromUtf8(cell.toByteArray());
    default:
        return cell.toString();
    }
}

int SQLiteTable::fieldIndex(const QString &name) const {
    if (mCols.isEmpty())
        throw SQLiteException(QStringLiteral("Field %1 Not found. Empty dataset").arg(name));
    const qsizetype index = mCols.indexOf(name.toUpper());
    if (index < 0)
        throw SQLiteException(QStringLiteral("Field not found in dataset: %1").arg(name));
    return int(index);
}
