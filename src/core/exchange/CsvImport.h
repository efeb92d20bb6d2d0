#pragma once

#include "orders/OrderHandOver.h"
#include "orders/OrderStore.h"
#include "store/StoreLocation.h"

#include <QString>
#include <QStringList>

#include <optional>

class WorkProgress;

// Turns the rows of the CSV editor's temporary file into destinations and the
// edition's item settings of those destinations.
//
// A row finds an existing destination only when it names the same person:
// the same name, postal code and address, whatever the spacing, hyphens or
// width of the digits (ImportFields::personKey). Two customers of one name at
// two addresses are two destinations. A row without a name adds none.
//
// Every row is checked before anything is written, so a value too long stops
// the import with nothing of it stored. The destinations and their settings
// are then written in one transaction over both stores, which waits for a file
// another program holds as any write does: an import is stored whole or not
// at all, so a retry after a failure cannot add anything twice. Values are
// bound, so a name like "O'Hara" is stored and found as typed.
class CsvImport
{
public:
    struct Options
    {
        int edition = 0;
        // Yes to "名前の重複している人がいる場合、別データとして取り込みますか？":
        // every row with a name adds a destination, even when the same person exists.
        bool duplicatesAsNew = false;
        QString senderId; // the sender stored with new settings rows
        // A shop file's orders, kept in the order book with the rows' destinations.
        OrderHandOver::Orders orders;
    };

    struct Result
    {
        // The message that refused a row; nothing was written then.
        std::optional<QString> refusal;
        // Why the files did not take the import ("何も登録していません" and
        // the file's trouble, or that the user stopped it); nothing was
        // written then.
        std::optional<QString> failure;
        // The refused row's number in the user's file when its line carries
        // one, else its line in the temporary file; 1-based.
        int refusedLine = 0;
        int destinationsAdded = 0;
        int destinationsFound = 0; // rows that named a destination already there
        int rowsWithoutName = 0;   // rows that named no one and found nothing
        int settingsAdded = 0;
        int settingsReplaced = 0;
        OrderStore::Result orders;
    };

    // One row to import: its fourteen values and its row number in the
    // user's file (0 when unknown).
    struct Line
    {
        QStringList fields;
        int fileLine = 0;
    };

    CsvImport(const StoreLocation &address, const StoreLocation &members);

    // The lines of the temporary file. Progress counts the rows of both
    // passes, the destinations and then their settings.
    Result run(const QStringList &lines, const Options &options,
               WorkProgress *progress = nullptr) const;
    // Rows already taken apart, as the command line's import has them.
    Result run(const QList<Line> &lines, const Options &options,
               WorkProgress *progress = nullptr) const;

    // One line of the temporary file: the fourteen values are the text
    // before each comma, as the field-list helpers take them, and the text
    // after the fourteenth comma is the row's number in the user's file.
    static Line parseLine(QStringView line);

private:
    StoreLocation mAddress;
    StoreLocation mMembers;
};
