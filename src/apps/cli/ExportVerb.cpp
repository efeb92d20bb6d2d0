/*
 * Writes the address book's destinations and senders to two CSV files through the same export
 * command the program's menus use. The edition and the two paths are checked first, a wrong
 * command line ending with exit 2. For each table in turn, the output path is queued as the answer
 * to the file dialog the command asks, then the command runs; a failed table or a database fault
 * ends with exit 1.
 */
#include "CliSession.h"
#include "CliVerb.h"

#include "exchange/CsvExportCommand.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char *const Usage = "export --edition N OUT_DESTINATIONS.csv OUT_SENDERS.csv";

// The destinations and the senders written as "CSVファイル出力" and the sender
// list's "CSV出力" write them, the file dialogs answered by the arguments.
int run(const QStringList &arguments)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    parser.addOption(edition);
    const EditionInfo *info = nullptr;
    // Without a successful parse info stays null, so a parse failure and an unknown edition share
    // one branch.
    if (parser.parse(QStringList{QStringLiteral("export")} + arguments))
        info = CliSession::editionFor(parser.value(edition));
    if (!info || parser.positionalArguments().size() != 2) {
        err << "orvanel-cli export: "
            << (info ? QStringLiteral("two output files are needed") : parser.errorText())
            << "\nusage: orvanel-cli " << Usage << '\n';
        return 2;
    }

    CliSession cli(*info, QStringLiteral("export"));
    try {
        cli.prepare();
        const CsvExport::Table tables[] = {CsvExport::Table::Destinations,
                                           CsvExport::Table::Senders};
        // Destinations first, then senders; a failed destinations file stops the loop, so no
        // senders file is written.
        for (int i = 0; i < 2; ++i) {
            // The queued path answers the save dialog CsvExportCommand opens, in place of a user.
            cli.dialogs().queueAnswer(
                QFileInfo(parser.positionalArguments().at(i)).absoluteFilePath());
            const bool written = CsvExportCommand::run(cli.dialogs(), cli.folders(),
                                                       cli.session().stores().address, tables[i]);
            cli.reportShown();
            if (!written)
                return 1;
        }
    } catch (const StoreException &e) {
        cli.reportShown();
        cli.error(DatabaseTrouble::message(e));
        return 1;
    }
    return 0;
}

} // namespace

ORVANEL_CLI_VERB(exportVerb, "export", Usage, run)
