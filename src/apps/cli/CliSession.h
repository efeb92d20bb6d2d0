#pragma once

#include "CliDialogs.h"

#include "app/Session.h"
#include "render/PrinterCalibrations.h"

#include <QTextStream>

// One command-line run on the user's data: the edition's folders and database
// files prepared as the program's start-up prepares them, and a session whose
// dialogs answer from a script. What they show goes to standard error, and
// so does the progress of long work when it is a terminal.
class CliSession
{
public:
    CliSession(const EditionInfo &edition, const QString &verb);

    // The edition of an "--edition" value; nothing for any other text.
    static const EditionInfo *editionFor(const QString &code);

    Session &session() { return mSession; }
    ScriptedDialogs &dialogs() { return mDialogs; }
    const AppFolders &folders() const { return mSession.folders(); }

    // Creates and seeds the folders and makes the database files usable.
    // Database errors raise StoreException.
    void prepare();
    // Writes every message shown since the last call to standard error.
    void reportShown();
    void error(const QString &text);
    // The sender the main window shows first: the first row of its sender list.
    QString firstSenderId() const;
    // The printers' calibrations kept in the edition's work folder.
    PrinterCalibrations calibrations() const;

private:
    QString mVerb;
    QTextStream mErr;
    CliDialogs mDialogs;
    Session mSession;
};
