#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The texts of the data edit dialog's fields and the waybill lines they stand
// for. The dialog fills its fields from the lines when it opens and writes
// them back when the user saves; the order-mail paste and the paper-variant
// switch read and write the same texts.
struct DataEditFields
{
    QString namae;                // x_namae, line 8
    QString yubin1;               // x_YUBIN1: characters 1 to 3 of line 12
    QString yubin2;               // x_YUBIN2: characters 4 to 7 of line 12
    QString address1;             // x_address1, line 13
    QString address2;             // x_address2, line 14
    QString address3;             // x_address3, line 41 (building)
    std::array<QString, 3> tel;   // x_tel1 to x_tel3: the "-" groups of line 15
    std::array<QString, 5> goods; // z_goods1 to z_goods5, lines 17 to 21
    QString kingaku;              // z_kingaku: line 16 in edition 10, line 25 otherwise
    QString year, month, day;     // s_year, s_Month, s_day: the "/" groups of line 22
    QString timeSlot;             // timeSelect, line 23; empty when none is chosen
    QString num;                  // z_num1, line 26
    QString value;                // z_value, line 29 (insured value)
    QString kg;                   // z_kg: kept by the dialog only, never in a line

    // The fields as the lines hold them; a line past the end reads as empty.
    // The time slot and the weight are left empty: the dialog decides those.
    static DataEditFields fromLines(const QStringList &lines, int edition);
    // Writes the lines the fields stand for, padding the list to 42 lines;
    // every other line (the destination ID, the sender) keeps its text.
    void storeInto(QStringList &lines, int edition) const;
    // The line of the amount (kingaku) in the edition.
    static int amountLine(int edition);

    bool operator==(const DataEditFields &) const = default;
};
