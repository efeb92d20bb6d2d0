#pragma once

#include "addressbook/Sender.h"

#include "store/StoreLocation.h"

#include <QList>
#include <QString>

#include <optional>

class Dialogs;

// Reads and writes the senders of the address store. Values are bound, so a
// name such as "O'Hara" is stored as typed. Read errors raise StoreException;
// a failed write shows "ERROR" (and the notice of the operation) and reports false.
class SenderStore
{
public:
    struct Entry
    {
        QString id;
        QString name;
    };

    static constexpr int MaxTextLength = 60;

    SenderStore(Dialogs &dialogs, const StoreLocation &address);

    // Every sender in table order.
    QList<Entry> list() const;
    std::optional<Sender> load(const QString &id) const;

    // The notice that stops a save when name, city, location or building (in
    // this order) is longer than 60 characters; empty when the sender fits.
    static QString lengthProblem(const Sender &sender);

    // Changes the stored sender and tells the user how it went.
    bool update(const Sender &sender);
    // Adds the sender; no notice on success.
    bool insert(const Sender &sender);
    // Removes the sender after the user confirmed; the last sender is kept,
    // with the notice heading + "は1つ以上は残してください。".
    void remove(const QString &id, const QString &heading);

private:
    Dialogs &mDialogs;
    StoreLocation mPath;
};
