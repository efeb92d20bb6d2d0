/*
 * Writes one table of the address file as CSV. layoutOf gives the header and the query for each
 * table, line() quotes a row of values, and write() runs the query and collects every line before
 * handing them to TextFile. TextFile chooses the encoding and writes the file whole.
 */
#include "exchange/CsvExport.h"

#include "store/Store.h"
#include "text/TextFile.h"

#include <QStringList>

namespace {

struct TableLayout
{
    QStringList header;
    QString query;
    // For the destinations this is 1, which skips the ID column; for the senders it is 0.
    int firstColumn; // the destinations' query starts with an ID that is not written
};

TableLayout layoutOf(CsvExport::Table table)
{
    if (table == CsvExport::Table::Destinations) {
        return {{QStringLiteral("名前1"), QStringLiteral("名前2"), QStringLiteral("郵便番号"),
                 QStringLiteral("都道府県"), QStringLiteral("市区"), QStringLiteral("番地"),
                 QStringLiteral("建物"), QStringLiteral("電話番号")},
                QStringLiteral(
                    "SELECT ID,namae1 as \"cnt::text\",namae2 as \"cnt::text\",zipcode as "
                    "\"cnt::text\",area as \"cnt::text\",city as \"cnt::text\",location as "
                    "\"cnt::text\",building as \"cnt::text\",tel as \"cnt::text\" FROM address;"),
                1};
    }
    // The senders' header repeats 口座番号 three times, once for each of tagchr1 to tagchr3, so each
    // value column has one header.
    return {{QStringLiteral("名前"), QStringLiteral("郵便番号"), QStringLiteral("都道府県"),
             QStringLiteral("市区"), QStringLiteral("番地"), QStringLiteral("建物"),
             QStringLiteral("電話番号"), QStringLiteral("口座番号"), QStringLiteral("口座番号"),
             QStringLiteral("口座番号")},
            QStringLiteral("SELECT NAMAE1,ZIPCODE,AREA,CITY,LOCATION,BUILDING,TEL,tagchr1,tagchr2,"
                           "tagchr3 FROM company;"),
            0};
}

} // namespace

QString CsvExport::spreadsheetSafe(const QString &value)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    // Only the first character counts: "-5" becomes "'-5", while "a=b" is left as it is. An empty
    // value is left empty.
    if (!value.isEmpty() && formulaStarts.contains(value.front()))
        return u'\'' + value;
    return value;
}

QString CsvExport::line(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += u'"' + spreadsheetSafe(value).replace(u'"', QStringLiteral("\"\"")) +
                QStringLiteral("\",");
    return text;
}

CsvExport::Result CsvExport::write(Table table, const StoreLocation &address,
                                   const QString &csvPath)
{
    const TableLayout layout = layoutOf(table);
    QStringList lines{line(layout.header)};
    {
        // The rows are read into memory before anything is written, so a query that fails leaves
        // the file untouched.
        for (StoreTable rows = address.open()->getTable(layout.query); !rows.eof(); rows.next()) {
            QStringList values;
            for (int column = layout.firstColumn; column < rows.colCount(); ++column)
                values.append(rows.fieldAsString(column));
            lines.append(line(values));
        }
    }

    Result result;
    const QByteArray bytes = TextFile::encodeLines(lines);
    // The file counts as UTF-8 exactly when the encoded bytes begin with the UTF-8 byte-order
    // mark.
    result.utf8 = bytes.startsWith("\xEF\xBB\xBF");
    result.written = TextFile::writeWhole(csvPath, bytes, &result.error);
    return result;
}
