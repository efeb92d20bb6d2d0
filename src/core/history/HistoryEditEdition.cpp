#include "history/HistoryEditEdition.h"

namespace {

QStringList labelList(std::initializer_list<const char16_t *> labels)
{
    QStringList list;
    for (const char16_t *label : labels)
        list.append(QString::fromUtf16(label));
    return list;
}

QStringList numbered(const QString &stem)
{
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
    e.timeSlots = labelList({u"午前中", u"12時～14時", u"14時～16時", u"16時～18時", u"18時～20時",
                             u"20時～21時", u"印刷しない"});
    e.selectableSlots = 6;
    return e;
}

} // namespace

HistoryEditEdition HistoryEditEdition::forEdition(int edition)
{
    HistoryEditEdition e;
    switch (edition) {
    case 10:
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
        e.timeSlotShown = true;
        e.timeSlots = labelList({u"午前中", u"12時～14時", u"14時～16時", u"16時～18時",
                                 u"18時～20時", u"20時～21時", u"希望しない"});
        e.selectableSlots = 7;
        break;
    case 30:
        e = waybill(u"ご依頼主", u"希望お届け日");
        e.amountShown = true;
        e.amountCaption = QStringLiteral("代金引換額");
        e.timeSlots = labelList({u"午前中", u"12時～14時", u"14時～16時", u"16時～18時",
                                 u"18時～20時", u"20時～21時", u"希望なし"});
        break;
    case 40:
        e = waybill(u"ご依頼主編集", u"お届け予定日");
        e.insuredShown = true;
        break;
    case 50:
        e = waybill(u"荷送人編集", u"希望お届け日");
        e.countShown = true;
        e.timeSlotShown = true;
        e.timeSlots = labelList({u"10時～12時", u"12時～14時", u"14時～16時", u"16時～18時",
                                 u"18時～20時", u"希望なし"});
        break;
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
