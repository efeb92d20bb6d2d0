#pragma once

#include <QString>

// The print queues of the machine's print system, beyond what the toolkit's
// printer offers.
class PrintQueue
{
public:
    // Removes the user's job of that name from the printer's queue, with
    // whatever the queue kept of it; false when there is no such job or the
    // print system refuses.
    static bool withdraw(const QString &printerName, const QString &jobName);
};
