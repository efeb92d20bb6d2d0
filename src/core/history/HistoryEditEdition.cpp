/*
 * Describes the history edit dialog per edition. waybill() builds the common base, with a
 * destination caption, item labels 品名1 to 品名5 and a shown date, and forEdition() changes what each
 * edition differs in. Any edition number not listed gets the layout of edition 60.
 */
#include "history/HistoryEditEdition.h"

#include "waybill/TimeSlots.h"

namespace {

QStringList numbered(const QString &stem)
{
    // Always five labels, for example "品名1" to "品名5"; the dialog shows the fifth only where
    // fifthItemShown is set.
    QStringList labels;
    for (int n = 1; n <= 5; ++n)
        labels.append(stem + QString::number(n));
    return labels;
}

// The waybill editions' common look: destination, items 1 to 4 and a date.
HistoryEditEdition waybill(const char16_t *senderCaption, const char16_t *dateCaption)
{
    HistoryEditEdition e;
    e.destinationCaption = QStringLiteral("お届け先");
    e.senderCaption = QString::fromUtf16(senderCaption);
    e.itemGroupCaption = QStringLiteral("品名");
    e.itemLabels = numbered(QStringLiteral("品名"));
    e.dateCaption = QString::fromUtf16(dateCaption);
    return e;
}

QStringList choosableSlots(int edition, const QStringList &extra = {})
{
    // The empty entry comes first so a slot can be taken off; extra entries follow the edition's
    // own slots, as "希望なし" does for edition 50.
    return QStringList{QString()} + TimeSlots::labels(edition) + extra;
}

} // namespace

HistoryEditEdition HistoryEditEdition::forEdition(int edition)
{
    HistoryEditEdition e;
    switch (edition) {
    case 10:
        // Starts from the waybill base but replaces its captions and item labels, hides the date
        // and the sender's address, and shows the amount and account.
        e = waybill(u"加入者", u"お届け日");
        e.destinationCaption = QStringLiteral("ご依頼人");
        e.itemGroupCaption = QStringLiteral("通信欄");
        e.itemLabels = numbered(QStringLiteral("通信欄"));
        e.fifthItemShown = true;
        e.dateShown = false;
        e.amountShown = true;
        e.amountCaption = QStringLiteral("金 額");
        e.accountShown = true;
        e.senderAddressShown = false;
        break;
    case 20:
        e = waybill(u"ご依頼主編集", u"配達希望日");
        e.timeSlots = choosableSlots(20);
        break;
    case 30:
        e = waybill(u"ご依頼主", u"希望お届け日");
        e.amountShown = true;
        e.amountCaption = QStringLiteral("代金引換額");
        e.timeSlots = choosableSlots(30);
        break;
    case 40:
        e = waybill(u"ご依頼主編集", u"お届け予定日");
        e.countShown = true;
        e.insuredShown = true;
        break;
    case 50:
        e = waybill(u"荷送人編集", u"希望お届け日");
        e.countShown = true;
        e.sendDateShown = true;
        e.timeSlots = choosableSlots(50, {QStringLiteral("希望なし")});
        break;
    // Reached by edition 60 and by every edition number not listed above.
    default:
        // Edition 60 prints the papers of edition 40, two of them with an amount to collect.
        e = waybill(u"ご依頼主", u"お届け予定日");
        e.amountShown = true;
        e.amountCaption = QStringLiteral("代金引換額");
        e.countShown = true;
        e.insuredShown = true;
        break;
    }
    return e;
}
