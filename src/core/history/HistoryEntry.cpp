/*
 * Reads and deletes single rows of table sender by ID. read() copies the columns named in Columns
 * into mValues under their upper-case names, and amount() takes the value of the edition's amount
 * column.
 */
#include "history/HistoryEntry.h"

#include "store/Store.h"

namespace {

// Each column is found by name with fieldIndex, so the order of this list does not have to follow
// the table's.
const QString Columns[] = {
    QStringLiteral("ID"),         QStringLiteral("orderid"),   QStringLiteral("senderdate"),
    QStringLiteral("kind"),       QStringLiteral("userid"),    QStringLiteral("namae1"),
    QStringLiteral("furigana1"),  QStringLiteral("namae2"),    QStringLiteral("furigana2"),
    QStringLiteral("zipcode"),    QStringLiteral("address1"),  QStringLiteral("address2"),
    QStringLiteral("address3"),   QStringLiteral("tel"),       QStringLiteral("uriage"),
    QStringLiteral("itemname1"),  QStringLiteral("itemname2"), QStringLiteral("itemname3"),
    QStringLiteral("itemname4"),  QStringLiteral("itemname5"), QStringLiteral("arrivedate"),
    QStringLiteral("timeselect"), QStringLiteral("number"),    QStringLiteral("daibiki"),
    QStringLiteral("num"),        QStringLiteral("kg"),        QStringLiteral("charge"),
    QStringLiteral("hoken"),      QStringLiteral("notes"),     QStringLiteral("snamae1"),
    QStringLiteral("szipcode"),   QStringLiteral("saddress1"), QStringLiteral("saddress2"),
    QStringLiteral("stel"),       QStringLiteral("sfax"),      QStringLiteral("snumber1"),
    QStringLiteral("snumber2"),   QStringLiteral("snumber3"),  QStringLiteral("paynotes"),
};

} // namespace

std::optional<HistoryEntry> HistoryEntry::read(const StoreLocation &members, int id)
{
    const StoreTable table =
        members.open()->getTable(QStringLiteral("SELECT * FROM sender where ID=?"), {id});
    // No row with that ID gives no entry rather than an empty one.
    if (table.eof())
        return std::nullopt;
    HistoryEntry entry;
    // Keys are stored in upper case, so "senderdate" is kept under "SENDERDATE".
    for (const QString &column : Columns)
        entry.mValues.insert(column.toUpper(), table.fieldAsString(table.fieldIndex(column)));
    return entry;
}

void HistoryEntry::remove(const StoreLocation &members, int id)
{
    // An ID that has no row makes the DELETE change nothing.
    members.open()->execSQL(QStringLiteral("DELETE FROM sender  WHERE ID=?"), {id});
}

QString HistoryEntry::amount(int edition) const
{
    return value(amountColumn(edition));
}

QString HistoryEntry::amountColumn(int edition)
{
    // Editions 30 and 60 keep the amount in daibiki and every other edition in uriage;
    // HistoryChange::write() uses this same choice.
    return edition == 30 || edition == 60 ? QStringLiteral("daibiki") : QStringLiteral("uriage");
}
