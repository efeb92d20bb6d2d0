/*
 * Binds one command-line run to an edition. The session is built on folders composed from the
 * executable's folder and a special folder, with scripted dialogs. prepare readies the folders and
 * database files. reportShown and error write to standard error with the verb as a prefix.
 */
#include "CliSession.h"

#include "store/DatabaseFiles.h"
#include "store/DbAccess.h"
#include "text/FileOps.h"

#include <QCoreApplication>

// mDialogs is declared before mSession, so it exists before the session is given it.
CliSession::CliSession(const EditionInfo &edition, const QString &verb)
    : mVerb(verb)
    , mErr(stderr)
    , mSession(edition,
               AppFolders::compose(QCoreApplication::applicationDirPath(),
                                   FileOps::specialFolder(35), edition, edition.exeName),
               mDialogs)
{}

const EditionInfo *CliSession::editionFor(const QString &code)
{
    bool ok = false;
    const int number = code.toInt(&ok);
    for (const EditionInfo &info : Editions::all()) {
        // Text that is not a number never matches, so "" gives null.
        if (ok && info.code == number)
            return &info;
    }
    return nullptr;
}

void CliSession::prepare()
{
    folders().prepare();
    const DatabaseFiles::Status status = DatabaseFiles::prepare(folders());
    // Said on standard error at once: it matters whatever the command then does.
    if (!status.restoreNote.isEmpty())
        error(QString(status.restoreNote).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    if (status.zipDbMissing)
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("郵便番号データベースがありません"));
}

void CliSession::reportShown()
{
    for (const QString &text : mDialogs.shownTexts()) {
        if (!text.isEmpty())
            error(text);
    }
    // Clearing stops the next call from repeating the same messages.
    mDialogs.clearShown();
}

void CliSession::error(const QString &text)
{
    mErr << "orvanel-cli " << mVerb << ": " << text << '\n';
    mErr.flush();
}

PrinterCalibrations CliSession::calibrations() const
{
    return PrinterCalibrations(folders().printerCalibrationFile());
}

QString CliSession::firstSenderId() const
{
    QStringList rows;
    dbQuery(rows, mSession.stores().address, QStringLiteral("SELECT ID FROM company"));
    // The ID is the first ';'-separated field of the first row; it is empty when there is no
    // sender.
    return rows.isEmpty() ? QString() : rows.first().section(u';', 0, 0);
}
