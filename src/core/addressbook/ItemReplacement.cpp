/*
 * Applies one set of item-selection choices to the memberitem rows of many destinations for one
 * edition. apply first builds, once, an UPDATE that assigns only the groups that were given. It
 * also builds a full 17-value INSERT row that has empty text wherever no group supplies a value.
 * Then, inside one transaction on the members store, it checks each destination for an existing
 * row and either runs the shared UPDATE or inserts the prepared row under that destination's
 * userID.
 */
#include "addressbook/ItemReplacement.h"

#include "store/Store.h"
#include "store/StoreTransaction.h"

namespace {

QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

void ItemReplacement::apply(const StoreLocation &members, int edition,
                            const QList<int> &destinationIds, const QString &senderId) const
{
    // Edition 10 keeps the amount in uriage and every other edition keeps it in daibiki. The same
    // choice picks the amount's INSERT slot below.
    const QString amountColumn =
        edition == 10 ? QStringLiteral("uriage") : QStringLiteral("daibiki");

    // The ticked groups' assignments, the same for every destination.
    QString assignments = QStringLiteral("companyID=?");
    QVariantList assigned{withoutLineBreaks(senderId)};
    // Each given group adds one "column=?" and its value, in matching order. For example, edition
    // 20 with an amount and a time slot gives "companyID=?,daibiki=?,timeselect=?".
    const auto assign = [&](const QString &column, const QString &value) {
        assignments += u',' + column + QStringLiteral("=?");
        assigned.append(withoutLineBreaks(value));
    };
    if (amount)
        assign(amountColumn, *amount);
    if (itemNames) {
        // Only item names 1 to 4 are assigned; an update never touches itemname5.
        for (int i = 0; i < 4; ++i)
            assign(QStringLiteral("itemname%1").arg(i + 1), (*itemNames)[i]);
    }
    if (arriveDate)
        assign(QStringLiteral("arrivedate"), *arriveDate);
    if (timeSelect)
        assign(QStringLiteral("timeselect"), *timeSelect);
    const QString update = QStringLiteral("UPDATE memberitem SET ") + assignments +
                           QStringLiteral(" WHERE userID=? and kind=?");

    const QString kind = QString::number(edition);
    const QString amountText = withoutLineBreaks(amount.value_or(QString()));
    // The insert row starts with a userID placeholder, kind, companyID and uriage. uriage gets the
    // amount only in edition 10.
    QVariantList inserted{QString(), kind, withoutLineBreaks(senderId),
                          edition == 10 ? amountText : QString()};
    for (int i = 0; i < 4; ++i)
        inserted.append(itemNames ? withoutLineBreaks((*itemNames)[i]) : QString());
    // The empty itemname5 comes first, then the date, the time slot and daibiki, which gets the
    // amount in every edition except 10.
    inserted.append({QString(), withoutLineBreaks(arriveDate.value_or(QString())),
                     withoutLineBreaks(timeSelect.value_or(QString())),
                     edition == 10 ? QString() : amountText});
    // Count check: 4 + 4 + 4 + 5 gives 17 values, one for each INSERT column.
    for (int i = 0; i < 5; ++i)
        inserted.append(QString()); // num, kg, charge, hoken, notes

    const std::shared_ptr<Store> store = members.open();
    Store &db = *store;
    // Reads before it writes: the write lock first, so a lock is waited for.
    StoreTransaction transaction(db);
    // With no destination IDs, no statement runs before the commit.
    for (const int id : destinationIds) {
        const QString userId = QString::number(id);
        const bool exists =
            db.getTable(QStringLiteral("select count(*) from memberitem WHERE userID=? and kind=?"),
                        {userId, kind})
                .fieldAsString(0)
                .toInt() > 0;
        if (exists) {
            QVariantList values = assigned;
            values.append({userId, kind});
            db.execSQL(update, values);
        } else {
            // Only the first slot changes per destination; the rest of the prepared row is reused.
            inserted[0] = userId;
            db.execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,uriage,"
                                      "itemname1,itemname2,itemname3,itemname4,itemname5,"
                                      "arrivedate,timeselect,daibiki,num,kg,charge,hoken,NOTES) "
                                      "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       inserted);
        }
    }
    transaction.commit();
}
