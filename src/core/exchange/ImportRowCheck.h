#pragma once

#include <QString>
#include <QStringList>

// What the CSV editor does to each row before it goes to the import: it mends
// what spreadsheets break (a postal code or telephone number that lost its
// leading zero, full-width digits, line breaks inside a value) and finds what
// the import would refuse (a value too long) or the temporary file cannot
// carry (a comma).
namespace ImportRowCheck {

struct CheckedRow
{
    QStringList fields;   // the fourteen values as they will be imported
    QStringList repairs;  // what was mended, for the user to see
    QStringList refusals; // why the row cannot be imported; empty when it can
};

CheckedRow check(QStringList fields);

// "1000005" for "100-0005", "〒100-0005", "１００－０００５" and "100005" (a
// code of Tokyo's 0 area read as a number); anything else unchanged.
QString repairZipCode(const QString &zipCode);
// "03-1234-5678" for "3-1234-5678"; "09012345678" for "9012345678": a number of
// 9 or 10 digits that does not start with 0 lost it. Anything else unchanged.
QString repairTel(const QString &tel);

} // namespace ImportRowCheck
