#include "CliSession.h"
#include "CliVerb.h"

#include "exchange/BackupCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char *const BackupUsage = "backup DIR";
const char *const RestoreUsage = "restore DIR";

// The database folder is shared by every edition, so any edition's session reaches it.
int runCommand(const QString &verb, const char *usage, const QStringList &arguments,
               bool (*command)(CliSession &))
{
    if (arguments.size() != 1 || arguments.first().startsWith(u'-')) {
        QTextStream(stderr) << "usage: orvanel-cli " << usage << '\n';
        return 2;
    }
    CliSession cli(Editions::byCode(40), verb);
    cli.dialogs().queueAnswer(QFileInfo(arguments.first()).absoluteFilePath());
    const bool done = command(cli);
    // Only failures are worth a line in a nightly job's mail.
    if (!done)
        cli.reportShown();
    return done ? 0 : 1;
}

// "backup DIR" and "restore DIR": the commands of the help menu, with the
// folder dialog answered by DIR and the restore question answered yes.
int runBackup(const QStringList &arguments)
{
    return runCommand(QStringLiteral("backup"), BackupUsage, arguments, [](CliSession &cli) {
        return BackupCommands::backup(cli.dialogs(), cli.folders());
    });
}

int runRestore(const QStringList &arguments)
{
    return runCommand(QStringLiteral("restore"), RestoreUsage, arguments, [](CliSession &cli) {
        QDir().mkpath(cli.folders().database);
        cli.dialogs().queueAnswer(true);
        return BackupCommands::restore(cli.dialogs(), cli.folders(), {});
    });
}

} // namespace

ORVANEL_CLI_VERB(backup, "backup", BackupUsage, runBackup)
ORVANEL_CLI_VERB(restore, "restore", RestoreUsage, runRestore)
