/*
 * Runs the "check" verb. parse turns the arguments into a Request, returns nothing for --help, and
 * raises CliUsageError for a wrong command line; parse and check are handed to runParsedVerb with
 * 3 as its failure code. check opens the edition's default form and composes each chosen
 * destination with the first sender and today's date. It then runs the print checks over them and
 * prints one tab-separated line per finding. The exit code is 0 with no findings and 1 with some.
 */
#include "CliDestinations.h"
#include "CliSession.h"
#include "CliVerb.h"
#include "CliVerbRun.h"
#include "CliWaybill.h"

#include "app/EditionPresentation.h"
#include "check/DestinationChecks.h"
#include "check/PrintCheck.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>

namespace {

const char *const Usage = "check --edition N (--destination ID ... | --destinations-from FILE | "
                          "--all)   (check --help tells more)";

const char *const Help =
    R"(Checks the labels of the destinations as the program checks them before a
print: one line per finding on standard output,

  ID<TAB>KIND<TAB>message

with KIND one of overflow, zipcode, prefecture, tel, missing, duplicate. The
edition's work folder decides the form and conf/print-check.ini the days a
parcel counts as already sent and the kinds switched off.

  --destination ID   a destination of the address book; may be given often
  --destinations-from FILE
                     the destinations whose IDs the file lists, one a line
                     ("-" reads standard input)
  --all              every destination of the address book

Shows its progress on standard error when that is a terminal; Ctrl+C stops
it with nothing reported.

Exits with 0 when nothing was found, 1 when something was, 2 for a wrong
command line and 3 when the check could not run or was stopped (told on
standard error).
)";

struct Request
{
    // Null only until parse sets it; a Request that parse returns always has an edition.
    const EditionInfo *edition = nullptr;
    // Empty after parsing when --all was given; check fills it from the address book.
    QList<int> destinations;
    bool all = false;
};

std::optional<Request> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    const CliDestinations destinations;
    parser.addOptions(destinations.options());
    parser.addOptions({help, edition});
    // The verb name stands in front of the arguments because the parser reads the first element as
    // the program name.
    if (!parser.parse(QStringList{QStringLiteral("check")} + arguments))
        throw CliUsageError(parser.errorText());
    // --help returns before any other option is checked, so it needs no edition.
    if (parser.isSet(help))
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty())
        throw CliUsageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    Request request;
    request.edition = CliSession::editionFor(parser.value(edition));
    if (!request.edition)
        throw CliUsageError(QStringLiteral("--edition must be 10, 20, 30, 40, 50 or 60"));
    // Exactly one way of naming destinations is allowed: none, or --destination together with
    // --all, are usage errors.
    if (destinations.waysGiven(parser) != 1)
        throw CliUsageError(
            QStringLiteral("give one of --destination, --destinations-from and --all"));
    // listed reads a --destinations-from file at this point, so an unreadable or empty file is a
    // wrong command line before any database is opened.
    request.destinations = destinations.listed(parser);
    request.all = destinations.all(parser);
    return request;
}

int check(Request request)
{
    CliSession cli(*request.edition, QStringLiteral("check"));
    Session &session = cli.session();
    cli.prepare();
    // Messages from preparing the database files, such as a missing postal-code database, reach
    // standard error before the check begins.
    cli.reportShown();
    // --all is resolved only after prepare, because it reads the address book.
    if (request.all)
        request.destinations = CliDestinations::allIds(session.stores().address);

    // Composed on the edition's own form, as the print composes them.
    CliWaybill waybill(cli, QString());
    // The form is the edition's default style file in its style folder; if it cannot be opened,
    // the exit code is 3.
    const QString styleFile = EditionPresentation::forEdition(session.editionCode()).defaultStyle;
    if (!waybill.open(session.folders().styleFolder() + u'/' + styleFile))
        return 3;
    CompositionOptions options;
    options.selectedSenderId = cli.firstSenderId();
    options.printDate = {QDate::currentDate(), false};
    PrintCheck printCheck = PrintCheck::forSession(session, styleFile, true);
    const std::optional<QList<PrintFinding>> findings =
        DestinationChecks::run(printCheck, waybill.composer, session, request.destinations,
                               options, *cli.dialogs().progress());
    // No result means the run was stopped through its progress, by Ctrl+C according to the help;
    // no partial findings are printed.
    if (!findings) {
        cli.error(QStringLiteral("stopped; nothing is reported"));
        return 3;
    }
    QTextStream out(stdout);
    for (const PrintFinding &finding : *findings)
        out << finding.labelId << '\t' << FindingKinds::word(finding.kind) << '\t'
            << finding.message << '\n';
    return findings->isEmpty() ? 0 : 1;
}

int run(const QStringList &arguments)
{
    return runParsedVerb("check", Usage, Help, arguments, parse, check, 3);
}

} // namespace

ORVANEL_CLI_VERB(check, "check", Usage, run)
