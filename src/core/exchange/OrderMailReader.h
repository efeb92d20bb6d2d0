#pragma once

#include "exchange/OrderMail.h"

#include <QString>

// Reads an order mail copied from the marketplace. The mail is found by two
// marker lines: "[送付先]" on the name line, followed by the postal-code and
// address line and the telephone line, and "[商品]" followed by the item line.
class OrderMailReader
{
public:
    enum class Outcome
    {
        Read,
        NotOrderMail, // a marker is missing
        CutShort      // a marker stands too near the end for the lines it needs
    };

    struct Options
    {
        // The postal code the data edit dialog holds, removed from an address
        // line that carries no "〒" of its own.
        OrderMail::ZipCode currentZipCode;
        // "入れない": the address leaves out a prefecture name it starts with.
        bool leavePrefectureOut = false;
    };

    static Outcome read(const QString &text, const Options &options, OrderMail &mail);

    // The address without the prefecture name it starts with; unchanged when it
    // starts with none.
    static QString withoutPrefecture(const QString &address);
    // The three groups of a telephone number.
    static void splitTelephone(const QString &line, QString (&tel)[3]);
};
