/*
 * Turns the session's current waybill lines into one row of the sender table. Each public path
 * first checks the lengths with HistoryLengths and stops on the first value too long. record
 * writes the row through a HistoryJob of its own and returns the message, writeHistory and
 * recordWithoutPrinting show that message, and historyRow hands the unsaved row to a caller that
 * writes it itself.
 */
#include "history/HistoryRecorder.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "history/HistoryEntry.h"
#include "history/HistoryJob.h"
#include "history/HistoryLengths.h"
#include "text/FieldList.h"
#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

namespace {

const QString Heading = QStringLiteral("確認");

} // namespace

HistoryRecorder::HistoryRecorder(Session &session)
    : mSession(session)
{}

int HistoryRecorder::writeHistory(const PrintDate &printDate, const QDate &today)
{
    // The job is committed or rolled back inside record, so the message is shown with no
    // transaction open.
    const QString problem = record(printDate, today);
    if (problem.isEmpty())
        return 0;
    mSession.dialogs().messageBox(Heading, problem);
    return 1;
}

QString HistoryRecorder::record(const PrintDate &printDate, const QDate &today,
                                const QString &orderId)
{
    if (const std::optional<QString> problem = lengthProblem())
        return *problem;
    HistoryJob job(mSession);
    QVariantList values = row(printDate, today);
    // The first bound value is the orderid column, which row leaves empty.
    values[0] = orderId;
    job.add(values);
    // A commit of the single row either writes it or leaves nothing, and failure() then carries
    // the database's reason.
    return job.commit() ? QString() : job.failure();
}

std::optional<QVariantList> HistoryRecorder::historyRow(const PrintDate &printDate,
                                                        const QDate &today) const
{
    if (const std::optional<QString> problem = lengthProblem()) {
        mSession.dialogs().messageBox(Heading, *problem);
        return std::nullopt;
    }
    return row(printDate, today);
}

QVariantList HistoryRecorder::row(const PrintDate &printDate, const QDate &today) const
{
    const int edition = mSession.editionCode();
    // Only edition 10 keeps uriage, and only the editions whose amount column is daibiki keep
    // daibiki; every other edition leaves both empty.
    const QString uriage = edition == 10 ? line(L::Uriage) : QString();
    const QString daibiki =
        HistoryEntry::amountColumn(edition) == u"daibiki" ? line(L::Daibiki) : QString();
    const QDate date = printDate.suppressed ? today : printDate.date;

    // The 38 values follow the column order of the insert in HistoryJob. Furigana, the second
    // name, the slip number, notes, fax and payment notes stay empty, and the date is written as
    // yyyy-MM-dd, the form HistoryReprint::printDate reads back.
    const QStringList values{QString(),
                             date.toString(QStringLiteral("yyyy-MM-dd")),
                             QString::number(edition),
                             line(L::DestinationId),
                             line(L::Name),
                             QString(),
                             QString(),
                             QString(),
                             line(L::Zip),
                             line(L::Address1),
                             line(L::Address2),
                             line(L::Address3),
                             line(L::Tel),
                             uriage,
                             line(L::ItemName1),
                             line(L::ItemName1 + 1),
                             line(L::ItemName1 + 2),
                             line(L::ItemName1 + 3),
                             line(L::ItemName1 + 4),
                             line(L::ArriveDate),
                             line(L::TimeSelect),
                             QString(),
                             daibiki,
                             line(L::Num),
                             line(L::Kg),
                             line(L::Charge),
                             line(L::Hoken),
                             QString(),
                             line(L::SenderName),
                             line(L::SenderZip),
                             line(L::SenderAddress1),
                             line(L::SenderAddress2),
                             line(L::SenderTel),
                             QString(),
                             line(L::Account1),
                             line(L::Account2),
                             line(L::Account3),
                             QString()};
    QVariantList bound;
    for (const QString &value : values)
        bound.append(removeLineBreaks(value));
    return bound;
}

int HistoryRecorder::recordWithoutPrinting(bool settingsPageActive, const PrintDate &printDate,
                                           const QDate &today)
{
    // Clearing the destination ID changes the session's waybill itself, not only this row; the
    // size test keeps a short list from being indexed past its end.
    if (settingsPageActive && mSession.singleData.size() > L::DestinationId)
        mSession.singleData[L::DestinationId].clear();
    const int result = writeHistory(printDate, today);
    // The success message follows only a written row; on failure, writeHistory has already shown
    // its own message.
    if (result == 0)
        mSession.dialogs().messageBox(Heading, QStringLiteral("送信記録を登録しました"));
    return result;
}

std::optional<QString> HistoryRecorder::lengthProblem() const
{
    // Only the first value that is too long is reported, even though tooLong lists every one.
    return HistoryLengths::ofWaybill(mSession.singleData).firstProblem();
}

QString HistoryRecorder::line(int n) const
{
    // An index past the end of the session's lines reads as empty.
    return mSession.singleData.value(n);
}
