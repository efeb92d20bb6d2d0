/*
 * Builds, for an edition code, the captions and field settings the destination dialog shows.
 * forEdition first sets the captions shared by most editions and five numbered item labels, then a
 * switch overrides only what differs for editions 10, 20, 30 and 50. Every other code, 40 and 60
 * included, takes the default branch. A non-empty time-slot list then gets an empty first entry.
 */
#include "addressbook/DestinationDialogEdition.h"

#include "waybill/TimeSlots.h"

namespace {

// Returns five labels: the word followed by 1 to 5, so "X" gives "X1" through "X5". This keeps the
// header's five-label rule.
QStringList numbered(const QString &word)
{
    QStringList labels;
    for (int n = 1; n <= 5; ++n)
        labels.append(word + QString::number(n));
    return labels;
}

} // namespace

DestinationDialogEdition DestinationDialogEdition::forEdition(int edition)
{
    DestinationDialogEdition e;
    e.heading = QStringLiteral("お届け先編集");
    e.addressCaption = QStringLiteral("お届け先");
    e.senderCaption = QStringLiteral("ご依頼主");
    e.itemGroupCaption = QStringLiteral("品名");
    e.itemLabels = numbered(QStringLiteral("品名"));
    // Each case sets only the fields that differ. Anything it leaves alone keeps the defaults
    // above or the struct's initializers.
    switch (edition) {
    case 10:
        e.heading = QStringLiteral("ご依頼人編集");
        e.addressCaption = QStringLiteral("ご依頼人");
        e.senderCaption = QStringLiteral("加入者名");
        e.itemGroupCaption = QStringLiteral("通信欄");
        e.itemLabels = numbered(QStringLiteral("通信欄"));
        e.fifthItemShown = true;
        e.amount = Amount::Uriage;
        e.amountCaption = QStringLiteral("金 額");
        e.dateShown = false;
        break;
    case 20:
        e.itemGroupCaption = QStringLiteral("品名等");
        e.dateCaption = QStringLiteral("配達希望日");
        e.timeSlots = TimeSlots::labels(20);
        break;
    case 30:
        e.amount = Amount::Daibiki;
        e.amountCaption = QStringLiteral("代金引換額");
        e.dateCaption = QStringLiteral("希望お届け日");
        // The slots this carrier's form prints, so a chosen slot is marked.
        e.timeSlots = TimeSlots::labels(30);
        break;
    case 50:
        e.senderCaption = QStringLiteral("荷送人");
        e.dateCaption = QStringLiteral("ご希望お届け日");
        e.countShown = true;
        e.timeSlots = TimeSlots::labels(50);
        // This entry goes after the carrier's labels. The empty entry is prepended below, so for
        // edition 50 the list runs: empty, slots, this entry.
        e.timeSlots.append(QStringLiteral("希望なし"));
        break;
    default: // 40, and 60 which prints edition 40's papers
        e.dateCaption = QStringLiteral("お届け予定日");
        e.countShown = true;
        e.insuredShown = true;
        // Two of edition 60's papers collect cash on delivery.
        if (edition == 60) {
            e.amount = Amount::Daibiki;
            e.amountCaption = QStringLiteral("代金引換額");
        }
        break;
    }
    // The empty entry takes a chosen time slot back off.
    if (!e.timeSlots.isEmpty())
        e.timeSlots.prepend(QString());
    return e;
}
