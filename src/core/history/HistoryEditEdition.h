#pragma once

#include <QString>
#include <QStringList>

// What each edition shows in the history edit dialog and how it names it:
// every value the edition's form prints can be corrected there.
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
    // The print date the form prints as its shipping date ("発送日").
    bool sendDateShown = false;
    // The time slots of the edition's form, after an empty entry that takes
    // the slot off; empty where the form has none.
    QStringList timeSlots;

    static HistoryEditEdition forEdition(int edition);
};
