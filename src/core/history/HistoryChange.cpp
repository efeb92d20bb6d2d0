/*
 * Writes the history edit dialog's corrections over one row of table sender with a single UPDATE,
 * and passes the length-limited texts to HistoryLengths.
 */
#include "history/HistoryChange.h"

#include "history/HistoryEntry.h"
#include "store/Store.h"

HistoryLengths HistoryChange::lengths() const
{
    // Positional: the seven texts go in the order HistoryLengths declares its members.
    return {namae1, zipcode, address1, address2, address3, tel, itemNames};
}

void HistoryChange::write(const StoreLocation &members, int id, int edition) const
{
    const QString amountColumn = HistoryEntry::amountColumn(edition);
    // Only fixed column names are spliced in: %1 is the edition's amount column and %2 adds
    // senderdate when a date was given. The placeholders must stay in the order of the values list
    // below: 26 values, then the optional date, then the ID.
    const QString sql =
        QStringLiteral("UPDATE sender SET NUMBER=?,namae1=?,zipcode=?,address1=?,address2=?,"
                       "address3=?,tel=?,itemname1=?,itemname2=?,itemname3=?,itemname4=?,"
                       "itemname5=?,arrivedate=?,num=?,timeselect=?,%1=?,kg=?,hoken=?,snamae1=?,"
                       "szipcode=?,saddress1=?,saddress2=?,stel=?,snumber1=?,snumber2=?,"
                       "snumber3=?%2 WHERE ID=?")
            .arg(amountColumn, senderDate ? QStringLiteral(",senderdate=?") : QString());
    QVariantList values{
        number,     namae1,       zipcode,        address1,       address2,     address3,
        tel,        itemNames[0], itemNames[1],   itemNames[2],   itemNames[3], itemNames[4],
        arriveDate, num,          timeSelect,     amount,         kg,           hoken,
        senderName, senderZip,    senderAddress1, senderAddress2, senderTel,    account[0],
        account[1], account[2]};
    // Appended after the 26 values and before the ID, matching the optional ",senderdate=?" that
    // comes just before WHERE.
    if (senderDate)
        values.append(*senderDate);
    values.append(id);
    members.open()->execSQL(sql, values);
}
