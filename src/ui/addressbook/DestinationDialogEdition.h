#pragma once

#include <QString>
#include <QStringList>

// What each edition shows in the destination dialog and how it names it. The
// edition that prints the waybill of edition 40 without a presentation of its
// own (60) takes edition 40's.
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
    QStringList timeSlots; // empty: no time-slot field

    static DestinationDialogEdition forEdition(int edition);
};
