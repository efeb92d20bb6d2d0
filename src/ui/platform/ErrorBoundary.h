#pragma once

#include "app/Dialogs.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"

#include <QString>

#include <exception>
#include <utility>

// Runs one event handler's work; an error it raises (a bad number in a style,
// a failed query) is shown to the user as its message instead of ending the
// program; a database file in trouble is named with the next step. Returns
// false when the work stopped on an error.
template <typename Work> bool reportErrors(Dialogs &dialogs, Work &&work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const StoreException &error) {
        dialogs.plainMessage(DatabaseTrouble::message(error));
        return false;
    } catch (const std::exception &error) {
        dialogs.plainMessage(QString::fromStdString(error.what()));
        return false;
    }
}
