#pragma once

#include <QString>
#include <QStringList>

// What each edition shows in the destination dialog and how it names it.
// Edition 60, which prints edition 40's papers, takes edition 40's with the
// cash-on-delivery amount of its two papers that collect it.
struct DestinationDialogEdition
{
    enum class Amount
    {
        None,
        Uriage,
        Daibiki
    }; // the settings column the amount field holds

    QString heading;
    QString addressCaption; // the group of the name and address
    QString senderCaption;
    QString itemGroupCaption;
    QStringList itemLabels; // five labels
    bool fifthItemShown = false;
    Amount amount = Amount::None;
    QString amountCaption;
    bool dateShown = true;
    QString dateCaption;
    bool countShown = false;
    bool weightShown = false;
    bool insuredShown = false;
    QStringList timeSlots; // empty: no time-slot field; else an empty entry first

    static DestinationDialogEdition forEdition(int edition);
};
