#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ImportMapping;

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
    // For a further row of an order, the index of the order's first row,
    // which took its item names; such a row is not imported by itself.
    int partOfRow = -1;

    bool importable() const { return refusals.isEmpty() && partOfRow < 0; }
};

CheckedRow check(QStringList fields);

// Every record through the mapping and check(). The rows of one order become
// its first row: their item names fill its empty item fields in turn. A row
// of the same order that names another person stays a row of its own.
QList<CheckedRow> checkRows(const ImportMapping &mapping, const QList<QStringList> &records);

// "1000005" for "100-0005", "〒100-0005", "１００－０００５", "'100-0005" (a
// spreadsheet's text mark) and "100005" (a code of the 0 area read as a
// number); anything else unchanged.
QString repairZipCode(const QString &zipCode);
// "03-1234-5678" for "3-1234-5678"; "09012345678" for "9012345678": a number of
// 9 or 10 digits that does not start with 0 lost it. "+81 90-1234-5678" and
// "+81(0)3..." become domestic numbers. Anything else unchanged.
QString repairTel(const QString &tel);
// "東京都" for the ISO code "JP-13"; anything else unchanged.
QString repairPrefecture(const QString &prefecture);

} // namespace ImportRowCheck
