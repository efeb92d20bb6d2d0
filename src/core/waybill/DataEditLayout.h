#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How the data edit dialog looks in each edition: its heading, the wording of
// its groups and labels, which fields it shows and the time slots it offers.
// An empty text keeps the caption the dialog is designed with.
struct DataEditLayout
{
    QString heading;        // Label4
    QString destination;    // Label5, the group of the addressee's fields
    QString note;           // Label6, where the sender is set instead
    QString itemGroup;      // the group of the item names
    QStringList itemLabels; // the labels of z_goods1, z_goods2, ...
    QString amountLabel;
    QString dateLabel;
    bool showsGoods5 = false;
    bool showsAmount = true;
    bool showsDate = true; // month and day
    bool showsYear = true;
    bool showsTimeSlot = true;
    bool showsCount = true;
    bool showsWeight = true;
    bool showsValue = true;
    QStringList timeSlots; // the entries of timeSelect, in order

    static DataEditLayout forEdition(int edition);

    // What opening the dialog does with the time-slot choice for the stored
    // line 23: nothing when the choice is to stay as it was, -1 for no
    // selection, otherwise the entry to select.
    std::optional<int> timeSlotSelection(const QString &stored) const;
};
