#pragma once

// The lines of the current waybill (Session::singleData), by number. A
// composition leaves exactly LineCount lines; the lines not named here stay empty.
namespace SingleDataLine {

enum : int
{
    ListZip = 0,     // lines 0 to 3 repeat the destination for lists
    ListAddress = 1, // prefecture, city, street and building joined
    ListTel = 2,
    ListName = 3,
    DestinationId = 7,
    Name = 8,
    Zip = 12,      // seven digits, no hyphen
    Address1 = 13, // prefecture and city
    Address2 = 14, // street and number
    Tel = 15,      // groups joined by "-"
    Uriage = 16,   // the payment amount of edition 10
    ItemName1 = 17,
    ItemName5 = 21,
    ArriveDate = 22, // year/month/day, any part may be empty
    TimeSelect = 23, // a time-slot label
    Daibiki = 25,    // the cash-on-delivery amount of the other editions
    Num = 26,
    Kg = 27,
    Charge = 28,
    Hoken = 29,
    SenderName = 32,
    SenderZip = 33,
    SenderAddress1 = 34, // prefecture, city and street
    SenderAddress2 = 35, // building
    SenderTel = 36,
    Account1 = 38, // the sender's account number in three parts
    Account2 = 39,
    Account3 = 40,
    Address3 = 41, // building
    LineCount = 42,
};

} // namespace SingleDataLine
