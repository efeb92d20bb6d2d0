/*
 * Maps an edition code to the fixed list of time-slot labels its form prints, and maps a chosen
 * label to the slot that gets the mark. A label's position in its list decides its slot, so the
 * first label of every edition is slot 61. Edition 20's seven labels fill slots 61 to 67 exactly.
 */
#include "waybill/TimeSlots.h"

namespace TimeSlots {

const QStringList &labels(int edition)
{
    static const QStringList edition20{QStringLiteral("午前中"),     QStringLiteral("12時～14時"),
                                       QStringLiteral("14時～16時"), QStringLiteral("16時～18時"),
                                       QStringLiteral("18時～20時"), QStringLiteral("20時～21時"),
                                       QStringLiteral("希望しない")};
    static const QStringList edition30{QStringLiteral("指定なし"),   QStringLiteral("午前中"),
                                       QStringLiteral("14時～16時"), QStringLiteral("16時～18時"),
                                       QStringLiteral("18時～20時"), QStringLiteral("19時～21時")};
    static const QStringList edition50{QStringLiteral("10時～12時"), QStringLiteral("12時～14時"),
                                       QStringLiteral("14時～16時"), QStringLiteral("16時～18時"),
                                       QStringLiteral("18時～20時")};
    // Editions other than 20, 30 and 50 get this empty list, so markedSlot finds nothing for them.
    static const QStringList none;
    switch (edition) {
    case 20:
        return edition20;
    case 30:
        return edition30;
    case 50:
        return edition50;
    default:
        return none;
    }
}

std::optional<int> markedSlot(int edition, const QString &label)
{
    const qsizetype index = labels(edition).indexOf(label);
    if (index < 0)
        return std::nullopt;
    // Example: in edition 30, "午前中" is at index 1, so it marks slot 62. In edition 20 the same
    // label is at index 0 and marks slot 61.
    return FirstSlot + int(index);
}

QString mark()
{
    return QString(QChar(0x3007));
}

} // namespace TimeSlots
