/*
 * Reads and writes the rows of table company in the address store and reports to the user through
 * the Dialogs it was given. The read methods open the store and copy columns in select order.
 * Writes go through dbExec and count as done only when exactly one row changed. lengthProblem is
 * static and touches no store. remove calls list() to count the senders before it asks the user
 * and deletes.
 */
#include "addressbook/SenderStore.h"

#include "app/Dialogs.h"
#include "store/DbAccess.h"
#include "store/Store.h"

namespace {

const QString Notice = QStringLiteral("確認");

// The ten values follow the INSERT column order and the UPDATE's SET order; the ID is not among
// them, and update appends it for its WHERE clause.
QVariantList values(const Sender &sender)
{
    return {sender.name,       sender.zipCode,   sender.area, sender.city,
            sender.location,   sender.building,  sender.tel,  sender.account[0],
            sender.account[1], sender.account[2]};
}

// toUcs4 counts code points, so a 60-character name that holds one character outside the basic
// plane passes even though its QString size is 61.
qsizetype characterCount(const QString &text)
{
    // Characters outside the basic plane count once, not as two halves.
    return text.toUcs4().size();
}

} // namespace

SenderStore::SenderStore(Dialogs &dialogs, const StoreLocation &address)
    : mDialogs(dialogs)
    , mPath(address)
{}

QList<SenderStore::Entry> SenderStore::list() const
{
    // The query has no ORDER BY, so the entries come in the order the store returns them.
    StoreTable table = mPath.open()->getTable(QStringLiteral("SELECT ID,NAMAE1 FROM company;"));
    QList<Entry> entries;
    for (; !table.eof(); table.next()) {
        entries.append({table.fieldAsString(0), table.fieldAsString(1)});
    }
    return entries;
}

std::optional<Sender> SenderStore::load(const QString &id) const
{
    StoreTable table =
        mPath.open()->getTable(QStringLiteral("SELECT ID,NAMAE1,ZIPCODE,AREA,CITY,LOCATION,BUILDING,TEL,"
                                   "tagchr1,tagchr2,tagchr3 FROM company WHERE ID=?"),
                    {id});
    if (table.eof()) {
        return std::nullopt;
    }
    Sender sender;
    QString *fields[] = {&sender.id,         &sender.name,       &sender.zipCode,   &sender.area,
                         &sender.city,       &sender.location,   &sender.building,  &sender.tel,
                         &sender.account[0], &sender.account[1], &sender.account[2]};
    // The bound of 11 matches both the pointer array and the selected columns.
    for (int column = 0; column < 11; ++column) {
        *fields[column] = table.fieldAsString(column);
    }
    return sender;
}

QString SenderStore::lengthProblem(const Sender &sender)
{
    // The checks run in this order and stop at the first one that fails. A name and a building
    // that are both too long report only 名前.
    const std::pair<const QString *, const char *> checks[] = {
        {&sender.name, "名前"},
        {&sender.city, "市区"},
        {&sender.location, "番地"},
        {&sender.building, "建物"},
    };
    for (const auto &[text, what] : checks) {
        if (characterCount(*text) > MaxTextLength) {
            // The notice names the field and repeats the full offending text on the next line.
            return QStringLiteral("[保存できませんでした]%1が長すぎます。\r\n%2")
                .arg(QString::fromUtf8(what), *text);
        }
    }
    return {};
}

bool SenderStore::update(const Sender &sender)
{
    QVariantList bound = values(sender);
    bound.append(sender.id);
    const bool updated =
        dbExec(mDialogs, mPath,
               QStringLiteral("UPDATE company SET NAMAE1=?,ZIPCODE=?,AREA=?,CITY=?,LOCATION=?,"
                              "BUILDING=?,TEL=?,tagchr1=?,tagchr2=?,tagchr3=? WHERE ID=?"),
               bound) == 1;
    // The outcome notice appears on success and on failure alike; on failure it follows whatever
    // dbExec already showed.
    mDialogs.messageBox(Notice, updated ? QStringLiteral("正常に更新しました")
                                        : QStringLiteral("登録に失敗しました"));
    return updated;
}

bool SenderStore::insert(const Sender &sender)
{
    return dbExec(mDialogs, mPath,
                  QStringLiteral("INSERT INTO company(NAMAE1,ZIPCODE,AREA,CITY,LOCATION,BUILDING,"
                                 "TEL,tagchr1,tagchr2,tagchr3) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                  values(sender)) == 1;
}

void SenderStore::remove(const QString &id, const QString &heading)
{
    // list() reads every row just to count them; with one sender or none, nothing is deleted and
    // the user is not asked.
    if (list().size() <= 1) {
        mDialogs.messageBox(Notice, heading + QStringLiteral("は1つ以上は残してください。"));
        return;
    }
    if (!mDialogs.confirmOkCancel(Notice, QStringLiteral("削除してもよろしいですか？"))) {
        return;
    }
    // A delete that matched no row, such as an unknown ID, is also reported as a failure.
    if (dbExec(mDialogs, mPath, QStringLiteral("DELETE FROM company WHERE ID=?"), {id}) != 1) {
        mDialogs.messageBox(Notice, QStringLiteral("削除に失敗しました"));
    }
}
