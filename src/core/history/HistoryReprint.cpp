/*
 * Rebuilds a waybill and its print date from a stored history row, so a label can be printed again
 * from the columns the recorder wrote. Every line starts empty, and only the lines with a recorded
 * column are filled.
 */
#include "history/HistoryReprint.h"

#include "app/EditionPresentation.h"
#include "history/HistoryEntry.h"
#include "text/FieldList.h"
#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

namespace HistoryReprint {

QStringList waybill(const HistoryEntry &entry, int edition)
{
    const auto value = [&entry](const char *column) {
        return entry.value(QString::fromLatin1(column));
    };
    QStringList lines(L::LineCount);
    lines[L::DestinationId] = value("userid");
    lines[L::Zip] = value("zipcode");
    lines[L::Address1] = value("address1");
    lines[L::Address2] = value("address2");
    lines[L::Address3] = value("address3");
    lines[L::Name] = value("namae1");
    const QString tel = value("tel");
    // The stored phone number is split with dashField and rejoined with '-' from its first three
    // fields.
    lines[L::Tel] = QStringList{dashField(tel, 1), dashField(tel, 2), dashField(tel, 3)}.join(u'-');
    // Edition 10 puts the amount back into the payment amount, and every other edition into the
    // cash-on-delivery amount, whichever column HistoryEntry::amount read it from.
    lines[edition == 10 ? L::Uriage : L::Daibiki] = entry.amount(edition);
    for (int i = 0; i < 5; ++i)
        lines[L::ItemName1 + i] = entry.value(QStringLiteral("itemname%1").arg(i + 1));
    lines[L::ArriveDate] = value("arrivedate");
    lines[L::TimeSelect] = value("timeselect");
    lines[L::Num] = value("num");
    lines[L::Kg] = value("kg");
    lines[L::Charge] = value("charge");
    lines[L::Hoken] = value("hoken");
    lines[L::SenderName] = value("snamae1");
    lines[L::SenderZip] = value("szipcode");
    lines[L::SenderAddress1] = value("saddress1");
    lines[L::SenderAddress2] = value("saddress2");
    lines[L::SenderTel] = value("stel");
    lines[L::Account1] = value("snumber1");
    lines[L::Account2] = value("snumber2");
    lines[L::Account3] = value("snumber3");
    return lines;
}

std::optional<QDate> printDate(const HistoryEntry &entry, int edition)
{
    const EditionPresentation presentation = EditionPresentation::forEdition(edition);
    bool printed = false;
    // When the edition lists DateTimePicker1 more than once, its last entry decides; with no
    // entry, the date counts as not printed.
    for (const EditionPresentation::Visibility &v : presentation.visibility) {
        if (v.component == u"DateTimePicker1")
            printed = v.shown;
    }
    const QDate date =
        QDate::fromString(entry.value(QStringLiteral("senderdate")), QStringLiteral("yyyy-MM-dd"));
    // A date that is empty or not in yyyy-MM-dd form is invalid and yields nothing.
    if (!printed || !date.isValid())
        return std::nullopt;
    return date;
}

} // namespace HistoryReprint
