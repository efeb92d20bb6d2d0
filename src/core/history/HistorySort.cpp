/*
 * Maps the grid's sort key to SQL and to heading arrows. A heading click toggles between a
 * column's two keys, orderClause turns a key into that edition's column, and arrow marks the
 * heading.
 */
#include "history/HistorySort.h"

#include "store/JapaneseCollation.h"

#include <QStringList>

namespace {

bool firstClickAscending(int column)
{
    return column == 2 || column == 3 || column == 8 || column == 9;
}

QString sortColumn(int column, int edition)
{
    switch (column) {
    case 1:
        return QStringLiteral("id");
    case 2:
        return QStringLiteral("senderdate");
    case 3:
        return QStringLiteral("namae1");
    case 4:
        return QStringLiteral("address1");
    case 5:
        return QStringLiteral("tel");
    case 6:
        // Column 6 shows a different value per edition; an edition outside these has no column and
        // so no order.
        switch (edition) {
        case 10:
            return QStringLiteral("uriage");
        case 30:
        case 60:
            return QStringLiteral("daibiki");
        case 20:
        case 40:
        case 50:
            return QStringLiteral("arrivedate");
        default:
            return {};
        }
    case 7:
        return QStringLiteral("number");
    case 8:
        return QStringLiteral("itemname1");
    case 9:
        return QStringLiteral("userid");
    default:
        return {};
    }
}

} // namespace

int HistorySort::afterHeadingClick(int key, int column)
{
    // A click outside columns 1 to 9 leaves the key as it is.
    if (column < 1 || column > 9)
        return key;
    const int descending = column;
    const int ascending = column + 10;
    // From Initial 2, a click on column 2 gives 12 (ascending), and another gives 2 again; a click
    // on column 1 gives 1, then 11.
    if (firstClickAscending(column))
        return key == ascending ? descending : ascending;
    return key == descending ? ascending : descending;
}

QString HistorySort::orderClause(int key, int edition)
{
    const bool descending = key >= 1 && key <= 9;
    const bool ascending = key >= 11 && key <= 19;
    // Key 0, key 10 or any key above 19 yields no clause.
    if (!descending && !ascending)
        return {};
    // Key 16 in edition 20 sorts arrivedate ascending; key 6 in edition 30 sorts daibiki
    // descending.
    const QString column = sortColumn(descending ? key : key - 10, edition);
    if (column.isEmpty())
        return {};
    // Names, addresses and item names read as Japanese, not as code units.
    static const QStringList texts{QStringLiteral("namae1"), QStringLiteral("address1"),
                                   QStringLiteral("itemname1")};
    const QString collation = texts.contains(column)
                                  ? QStringLiteral(" collate ") + JapaneseCollation::name()
                                  : QString();
    return QStringLiteral(" order by %1%2 %3")
        .arg(column, collation, descending ? u"desc" : u"asc");
}

QString HistorySort::arrow(int key, int column)
{
    if (key == column)
        return QStringLiteral("↓");
    if (key == column + 10)
        return QStringLiteral("↑");
    return {};
}
