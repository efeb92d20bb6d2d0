#include "waybill/DataEditLayout.h"

namespace {

// Shared by edition 30's list and timeSlotSelection, which treats a stored one as no selection.
const QString NoPrint = QStringLiteral("印刷しない");

QStringList numbered(const QString &stem, int count)
{
    QStringList labels;
    for (int n = 1; n <= count; ++n)
        labels.append(stem + QString::number(n));
    return labels;
}

// The wording every waybill edition but 50 shares.
DataEditLayout waybill()
{
    DataEditLayout layout;
    layout.heading = QStringLiteral("送り状編集");
    layout.destination = QStringLiteral("お届け先");
    layout.note = QStringLiteral("ご依頼主は印刷設定タブのご依頼主で設定できます。");
    layout.itemGroup = QStringLiteral("品名");
    layout.itemLabels = numbered(QStringLiteral("品名"), 4);
    return layout;
}

} // namespace

DataEditLayout DataEditLayout::forEdition(int edition)
{
    DataEditLayout layout;
    switch (edition) {
    case 10:
        layout.heading = QStringLiteral("払込取扱票編集");
        layout.destination = QStringLiteral("ご依頼人");
        layout.note = QStringLiteral("口座番号・加入者名は印刷設定タブの加入者名で設定できます。");
        layout.itemGroup = QStringLiteral("通信欄");
        layout.itemLabels = numbered(QStringLiteral("通信欄"), 5);
        layout.showsGoods5 = true;
        // Edition 10 starts from the default layout, so the amount stays shown while the date,
        // time and count fields are turned off one by one.
        layout.showsDate = layout.showsYear = layout.showsTimeSlot = false;
        layout.showsCount = layout.showsWeight = layout.showsValue = false;
        break;
    case 20:
        layout = waybill();
        layout.dateLabel = QStringLiteral("配達希望日");
        layout.showsYear = layout.showsAmount = false;
        layout.showsCount = layout.showsWeight = layout.showsValue = false;
        layout.timeSlots = {QStringLiteral("午前中"),     QStringLiteral("12時～14時"),
                            QStringLiteral("14時～16時"), QStringLiteral("16時～18時"),
                            QStringLiteral("18時～20時"), QStringLiteral("20時～21時"),
                            QStringLiteral("希望しない")};
        break;
    case 30:
        layout = waybill();
        layout.amountLabel = QStringLiteral("代金引換額");
        layout.dateLabel = QStringLiteral("希望お届け日");
        layout.showsYear = false;
        layout.showsCount = layout.showsWeight = layout.showsValue = false;
        layout.timeSlots = {QStringLiteral("指定なし"),
                            QStringLiteral("午前中"),
                            QStringLiteral("14時～16時"),
                            QStringLiteral("16時～18時"),
                            QStringLiteral("18時～20時"),
                            QStringLiteral("19時～21時"),
                            NoPrint};
        break;
    case 40:
        layout = waybill();
        layout.dateLabel = QStringLiteral("お届け予定日");
        layout.showsYear = layout.showsAmount = layout.showsTimeSlot = false;
        layout.showsWeight = false;
        break;
    // Starts from an empty layout, so the item group and item labels keep the dialog's designed
    // captions.
    case 50:
        layout.heading = QStringLiteral("送り状編集");
        layout.destination = QStringLiteral("お届け先");
        layout.note = QStringLiteral("荷送人は印刷設定タブの荷送人で設定できます。");
        layout.dateLabel = QStringLiteral("ご希望お届け日");
        layout.showsYear = layout.showsAmount = false;
        layout.showsWeight = layout.showsValue = false;
        layout.timeSlots = {QStringLiteral("10時～12時"), QStringLiteral("12時～14時"),
                            QStringLiteral("14時～16時"), QStringLiteral("16時～18時"),
                            QStringLiteral("18時～20時"), QStringLiteral("希望なし")};
        break;
    // Any edition number not listed above falls here, not only 60.
    default:
        // Edition 60 prints the edition-40 carrier's forms, the cash-on-delivery
        // papers among them: edition 40's fields with the amount to collect.
        layout = waybill();
        layout.amountLabel = QStringLiteral("代金引換額");
        layout.dateLabel = QStringLiteral("お届け予定日");
        layout.showsYear = layout.showsTimeSlot = layout.showsWeight = false;
        break;
    }
    // Makes sure the time-slot control is hidden whenever the list is empty, whatever the case
    // above set.
    if (layout.timeSlots.isEmpty())
        layout.showsTimeSlot = false;
    return layout;
}

std::optional<int> DataEditLayout::timeSlotSelection(const QString &stored) const
{
    // Without entries the control is hidden, and its choice is left alone.
    if (timeSlots.isEmpty())
        return std::nullopt;
    // Checked before the list lookup so that edition 30's own "印刷しない" entry is never selected; -1
    // clears the choice instead.
    if (stored == NoPrint)
        return -1;
    // Edition 30 offers "印刷しない" last, but a stored one opens unselected.
    const qsizetype index = timeSlots.indexOf(stored);
    // A stored text that is not in the list, the empty one included, leaves the dialog's current
    // choice as it was.
    if (index < 0)
        return std::nullopt;
    return int(index);
}
