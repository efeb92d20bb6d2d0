#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The file through which the CSV editor hands its rows to the import: one line
// per row, every value followed by a comma, no quoting (so no value may hold a
// comma or a line break), CP932 with CR LF, or UTF-8 with a byte-order mark
// when a value is beyond CP932. After the last comma a line carries the number
// of its row in the user's CSV file, so the import can name it; a reader that
// takes only the fourteen values ignores it.
//
// Beside it the editor leaves how many rows of the user's file it did not hand
// over (folded into an order, or refused), for the import's summary.
namespace ImportTempFile {

QString fileName();        // "csvImport.tmp", in the work folder's conf folder
QString leftOutFileName(); // "csvImportLeftOut.tmp", beside it

QString line(const QStringList &fields, int fileLine = 0);
// The row number a line carries, or 0.
int fileLineOf(const QString &line);
// Written whole or not at all; false when it could not be written.
bool write(const QString &path, const QStringList &lines);

struct LeftOut
{
    int merged = 0;  // rows folded into their order's first row
    int refused = 0; // rows the editor's checks refused and the user left out
};
bool writeLeftOut(const QString &path, const LeftOut &leftOut);
// Zero counts when the file is missing.
LeftOut readLeftOut(const QString &path);

} // namespace ImportTempFile
