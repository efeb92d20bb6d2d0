#pragma once

#include <QString>
#include <QStringList>

// What each edition shows in the history edit dialog and how it names it.
struct HistoryEditEdition
{
    QString destinationCaption;
    QString senderCaption;
    QString itemGroupCaption;
    QStringList itemLabels; // five labels
    bool fifthItemShown = false;
    QString dateCaption;
    bool dateShown = true;
    bool amountShown = false;
    QString amountCaption;
    bool countShown = false;
    bool weightShown = false;
    bool insuredShown = false;
    bool accountShown = false;
    // The sender's postal code, address and telephone.
    bool senderAddressShown = true;
    bool timeSlotShown = false;
    QStringList timeSlots;
    // A stored time slot selects the entry equal to it among the first
    // selectableSlots entries, and nothing otherwise.
    int selectableSlots = 0;

    static HistoryEditEdition forEdition(int edition);
};
