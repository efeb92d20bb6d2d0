/*
 * Turns one history row, read by HistoryQuery, into the nine texts of the grid and gives their
 * headings and alignment per edition. Field names the positions of that row's values. Column 6
 * depends on the edition: the amount (uriage in edition 10, daibiki in 30 and 60) or the delivery
 * date's month and day (20, 40, 50), and it is blank in any other edition.
 */
#include "history/HistoryColumns.h"

namespace {

// Field positions in the order HistoryQuery selects them.
enum Field
{
    Id,
    SenderDate,
    Namae1,
    Address1,
    Address2,
    Address3,
    Tel,
    Uriage,
    Number,
    ItemName1,
    ItemName2,
    ItemName3,
    ItemName4,
    ArriveDate,
    Hoken,
    UserId,
    Daibiki
};

// An edition not listed gets an empty heading, just as column6() gives it an empty cell.
QString column6Heading(int edition)
{
    switch (edition) {
    case 10:
        return QStringLiteral("金額");
    case 20:
        return QStringLiteral("配達希望日");
    case 30:
    case 60:
        return QStringLiteral("代金引換額");
    case 40:
        return QStringLiteral("お届け日");
    case 50:
        return QStringLiteral("希望お届け日");
    default:
        return {};
    }
}

// The delivery date is stored with an empty year ("/3/15"); only month/day is shown.
QString monthAndDay(const QString &arriveDate)
{
    // For example "/3/15" becomes "3/15", and a date with neither part, "//", leaves "/", which is
    // shown as empty.
    QString shown = arriveDate.mid(1);
    shown.remove(QStringLiteral("//"));
    return shown == u"/" ? QString() : shown;
}

QString column6(const QStringList &fields, int edition)
{
    switch (edition) {
    case 10:
        return fields.value(Uriage);
    case 30:
    case 60:
        return fields.value(Daibiki);
    case 20:
    case 40:
    case 50:
        return monthAndDay(fields.value(ArriveDate));
    default:
        return {};
    }
}

} // namespace

QStringList HistoryColumns::headings(int edition)
{
    return {QStringLiteral("No"),
            QStringLiteral("送付日"),
            QStringLiteral("お名前"),
            QStringLiteral("住　所"),
            QStringLiteral("電話番号"),
            column6Heading(edition),
            QStringLiteral("伝票番号"),
            edition == 10 ? QStringLiteral("通信欄") : QStringLiteral("品名"),
            QStringLiteral("利用者ID")};
}

QStringList HistoryColumns::cells(const QStringList &fields, int edition)
{
    QString tel = fields.value(Tel);
    // A telephone number with all three groups empty, "--", shows as empty.
    tel.remove(QStringLiteral("--"));
    QString amountOrDate = column6(fields, edition);
    // An amount of 0 shows as a blank cell.
    if (amountOrDate == u"0")
        amountOrDate.clear();
    // The address parts are joined with nothing between them; items 1 to 4 are joined by spaces,
    // so empty items still leave their spaces.
    return {fields.value(Id),
            fields.value(SenderDate),
            fields.value(Namae1),
            fields.value(Address1) + fields.value(Address2) + fields.value(Address3),
            tel,
            amountOrDate,
            fields.value(Number),
            QStringList{fields.value(ItemName1), fields.value(ItemName2), fields.value(ItemName3),
                        fields.value(ItemName4)}
                .join(u' '),
            fields.value(UserId)};
}

bool HistoryColumns::rightAligned(int column, int edition)
{
    // Columns count from 1: column 6 is the amount or date and column 7 the slip number; dates in
    // editions 20 and 50 stay left-aligned.
    if (column == 6)
        return edition == 10 || edition == 30 || edition == 40 || edition == 60;
    if (column == 7)
        return edition == 10 || edition == 40;
    return false;
}
