/*
 * Reads and writes one destination of the address book: its address row in the address store and
 * its settings row in memberitem for the running edition. Each load method runs one bound SELECT
 * and copies the columns, in the order they are selected, into the struct through a pointer array.
 * save opens the address store with the members store attached as "members", so one transaction
 * spans both tables. It writes the address first because a new destination's ID exists only after
 * that insert, and the ID then keys the settings row. remove deletes through dbExec and leaves the
 * settings rows in place.
 */
#include "addressbook/DestinationStore.h"

#include "store/DbAccess.h"
#include "store/Store.h"
#include "store/StoreTransaction.h"

namespace {

// Both CR and LF are removed, so "a\r\nb" becomes "ab" and the value stays on one line.
QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The values are in the column order of both the address INSERT and the UPDATE's SET list.
QVariantList addressValues(const DestinationAddress &a)
{
    QVariantList values;
    for (const QString *field :
         {&a.namae1, &a.namae2, &a.zipcode, &a.area, &a.city, &a.location, &a.building, &a.tel})
        values.append(withoutLineBreaks(*field));
    // The remarks are appended as typed, so they are the one address value that keeps its line
    // breaks.
    values.append(a.notes);
    return values;
}

// companyID, uriage, itemname1 to itemname5, arrivedate, timeselect, daibiki,
// num, kg, hoken: the columns the dialog sets, in this order.
QVariantList settingsValues(const DestinationSettings &s)
{
    // The result holds 13 values: companyID and uriage, then five item names, then the six values
    // below; save relies on this count when it places charge.
    QVariantList values{withoutLineBreaks(s.companyId), withoutLineBreaks(s.uriage)};
    for (const QString &item : s.itemNames)
        values.append(withoutLineBreaks(item));
    for (const QString *field : {&s.arriveDate, &s.timeSelect, &s.daibiki, &s.num, &s.kg, &s.hoken})
        values.append(withoutLineBreaks(*field));
    return values;
}

} // namespace

DestinationStore::DestinationStore(const StoreLocation &address, const StoreLocation &members,
                                   int edition)
    : mAddress(address)
    , mMembers(members)
    , mEdition(edition)
{}

std::optional<DestinationAddress> DestinationStore::loadAddress(int id) const
{
    StoreTable table =
        mAddress.open()->getTable(QStringLiteral("SELECT NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,BUILDING,TEL,"
                                   "NOTES FROM ADDRESS where ID=?"),
                    {id});
    // An ID with no address row gives nothing, not an empty address.
    if (table.eof())
        return std::nullopt;
    DestinationAddress a;
    // The array order must match the SELECT list, because column i is read into fields[i].
    QString *fields[] = {&a.namae1,   &a.namae2,   &a.zipcode, &a.area, &a.city,
                         &a.location, &a.building, &a.tel,     &a.notes};
    for (int column = 0; column < int(std::size(fields)); ++column)
        *fields[column] = table.fieldAsString(column);
    return a;
}

std::optional<DestinationSettings> DestinationStore::loadSettings(int id) const
{
    StoreTable table = mMembers.open()->getTable(
        QStringLiteral("SELECT companyID,uriage,itemname1,itemname2,itemname3,itemname4,"
                       "itemname5,arrivedate,timeselect,daibiki,num,kg,hoken FROM memberitem "
                       "where userID=? and  kind=?"),
        {id, mEdition});
    if (table.eof())
        return std::nullopt;
    DestinationSettings s;
    QString *fields[] = {&s.companyId,    &s.uriage,       &s.itemNames[0], &s.itemNames[1],
                         &s.itemNames[2], &s.itemNames[3], &s.itemNames[4], &s.arriveDate,
                         &s.timeSelect,   &s.daibiki,      &s.num,          &s.kg,
                         &s.hoken};
    // Column i is copied into fields[i]; the 13 pointers match the 13 selected columns one to one.
    for (int column = 0; column < int(std::size(fields)); ++column)
        *fields[column] = table.fieldAsString(column);
    return s;
}

int DestinationStore::save(int id, const DestinationAddress &address,
                           const DestinationSettings &settings) const
{
    const std::shared_ptr<Store> store = mAddress.openWith(mMembers, QStringLiteral("members"));
    Store &db = *store;
    // Both stores' write locks are taken first, so a file another program
    // holds is waited for instead of failing part way.
    StoreTransaction transaction(db);

    QVariantList values = addressValues(address);
    // A negative id means a new destination; an id of zero or more updates the row with that ID.
    if (id < 0) {
        id = int(db.insertReturningId(
            QStringLiteral("INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,"
                           "BUILDING,TEL,NOTES) VALUES(?,?,?,?,?,?,?,?,?)"),
            values));
    } else {
        // The ID goes last because it binds the WHERE ID=? that follows the nine SET values.
        values.append(id);
        db.execSQL(QStringLiteral("UPDATE address SET NAMAE1=?,NAMAE2=?,ZIPCODE=?,AREA=?,CITY=?,"
                                  "LOCATION=?,BUILDING=?,TEL=?,NOTES=? WHERE ID=?"),
                   values);
    }

    // Here userID and kind are bound as text built from the numbers.
    const QString userId = QString::number(id);
    const QString kind = QString::number(mEdition);
    // A count above zero means the edition already has a settings row for this destination, so it
    // is updated; otherwise one is inserted.
    const bool exists =
        db.getTable(QStringLiteral("select count(*) from members.memberitem WHERE userID=? and "
                                   "kind=?"),
                    {userId, kind})
            .fieldAsString(0)
            .toInt() > 0;
    values = settingsValues(settings);
    // The address remarks are also written to memberitem's NOTES, with their line breaks kept.
    values.append(address.notes);
    if (exists) {
        // userID and kind follow the 14 SET values and fill the WHERE clause.
        values.append({userId, kind});
        db.execSQL(QStringLiteral("UPDATE members.memberitem SET companyID=?,uriage=?,"
                                  "itemname1=?,itemname2=?,itemname3=?,itemname4=?,itemname5=?,"
                                  "arrivedate=?,timeselect=?,daibiki=?,num=?,kg=?,hoken=?,NOTES=? "
                                  "WHERE userID=? and kind=?"),
                   values);
    } else {
        // Worked count: 13 settings values plus notes is 14; putting userId and kind in front
        // gives 16, with hoken at index 14 and notes at 15. Inserting the empty charge at size() -
        // 2 = 14 moves hoken to 15 and notes to 16. That gives 17 values for the 17 columns.
        values.insert(0, userId);
        values.insert(1, kind);
        values.insert(values.size() - 2, QString()); // charge, before hoken
        db.execSQL(QStringLiteral("INSERT INTO members.memberitem(userid,kind,companyID,uriage,"
                                  "itemname1,itemname2,itemname3,itemname4,itemname5,arrivedate,"
                                  "timeselect,daibiki,num,kg,charge,hoken,NOTES) "
                                  "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   values);
    }
    // Commit is reached only after every statement above has run without throwing.
    transaction.commit();
    return id;
}

// The call succeeds only when exactly one row was deleted, so an ID that is not in the table
// reports false.
bool DestinationStore::remove(Dialogs &dialogs, int id) const
{
    return dbExec(dialogs, mAddress, QStringLiteral("DELETE FROM address  WHERE ID=?"),
                  {id}) == 1;
}
