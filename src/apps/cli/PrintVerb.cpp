/*
 * Prints the edition's form on an installed printer or into PDF files, as the main window prints
 * it. parse turns the command line into a Request, refusing a wrong one with CliUsageError, which
 * runParsedVerb answers with the usage and exit 2. print then prepares a session, loads the
 * printer settings and redirects them to the target, opens the edition's default style, and hands
 * one of three print paths to PrintJobs: the orders in a state, a batch of destinations, or a
 * single label. Dialogs that PrintJobs asks are answered in advance, and the result's findings,
 * completion and unrecorded labels pick the exit code.
 */
#include "CliDestinations.h"
#include "CliSession.h"
#include "CliVerb.h"
#include "CliVerbRun.h"
#include "CliWaybill.h"

#include "app/EditionPresentation.h"
#include "orders/OrderBook.h"
#include "printing/CurrentPrinter.h"
#include "printing/PrintJobs.h"
#include "printing/PrintRequest.h"
#include "render/PreviewLayout.h"
#include "render/PrinterCalibrations.h"
#include "render/StyleRenderer.h"
#include "waybill/WaybillCheck.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

// The one-line usage; the longer Help below is printed only for --help.
const char *const Usage =
    "print --edition N [--destination ID ... | --destinations-from FILE | --all | --orders STATE] "
    "[--data SINGLEDATA.txt] [--copies K] "
    "[--no-history] [--force] (--printer NAME | --pdf OUT.pdf)   "
    "(K copies as PDF are OUT-1.pdf ... OUT-K.pdf; print --help tells more)";

const char *const Help = R"(Prints the edition's form, as the program prints it, with the data home
and the style of the edition's work folder.

  --destination ID   one destination of the address book: the single print,
                     K one-page jobs; given several times, the batch print:
                     one job with a page per destination, in the order given
  --destinations-from FILE
                     the batch print of the destinations whose IDs the file
                     lists, one a line ("-" reads standard input); for more
                     destinations than a command line holds
  --all              the batch print of every destination of the address book,
                     in the order of their IDs
  --orders STATE     the batch print of the order book's orders in that state
                     (new: not printed yet), each label with its order's own
                     items and amounts, its history row carrying the order
  --data FILE        the single print of a waybill file; with neither this nor
                     a destination, the waybill saved in the work folder
  --copies K         sheets of the single print, 1 to 1000 (default 1)
  --no-history       record nothing in the shipment history
  --force            print also when the check before a print finds something
                     (what it finds is still told on standard error)
  --printer NAME     print on this installed printer
  --pdf OUT.pdf      write PDF instead; each job is a file of its own, so K
                     copies of the single print are OUT-1.pdf ... OUT-K.pdf
                     (one copy is OUT.pdf); the batch print is OUT.pdf with a
                     page per destination

A batch shows its progress on standard error when that is a terminal; Ctrl+C
stops it with nothing printed and nothing recorded.

The labels are checked first, as "orvanel-cli check" checks them; without
--force nothing is printed when the check finds something.

Exits with 0 when everything was printed and recorded, 1 when something
failed, was stopped or the check refused the print (told on standard error),
2 for a wrong command line.
)";

// Nothing in destinations, allDestinations or orders means the single print of dataFile or of the
// work folder's waybill.
struct Request
{
    const EditionInfo *edition = nullptr;
    QList<int> destinations;
    bool allDestinations = false;
    std::optional<OrderState> orders;
    QString dataFile;
    int copies = 1;
    bool noHistory = false;
    bool force = false;
    QString printer;
    QString pdf;
};

// runParsedVerb catches this and writes the text with the usage, exit 2.
[[noreturn]] void refuse(const QString &text)
{
    throw CliUsageError(text);
}

// Empty only for --help; every other problem throws through refuse.
std::optional<Request> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    // Supplies the --destination, --destinations-from and --all options and reads them back from
    // the parser.
    const CliDestinations destinations;
    const QCommandLineOption orders(QStringLiteral("orders"), {}, QStringLiteral("state"));
    const QCommandLineOption data(QStringLiteral("data"), {}, QStringLiteral("file"));
    const QCommandLineOption copies(QStringLiteral("copies"), {}, QStringLiteral("K"));
    const QCommandLineOption noHistory(QStringLiteral("no-history"));
    const QCommandLineOption force(QStringLiteral("force"));
    const QCommandLineOption printer(QStringLiteral("printer"), {}, QStringLiteral("name"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("file"));
    parser.addOptions(destinations.options());
    parser.addOptions({help, edition, orders, data, copies, noHistory, force, printer, pdf});
    if (!parser.parse(QStringList{QStringLiteral("print")} + arguments))
        refuse(parser.errorText());
    if (parser.isSet(help))
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty())
        refuse(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    Request request;
    request.edition = CliSession::editionFor(parser.value(edition));
    if (!request.edition)
        refuse(QStringLiteral("--edition must be 10, 20, 30, 40, 50 or 60"));
    // At most one source may be named; none at all is allowed and prints the work folder's
    // waybill.
    const int sources =
        destinations.waysGiven(parser) + int(parser.isSet(orders)) + int(parser.isSet(data));
    if (sources > 1)
        refuse(QStringLiteral("--destination, --destinations-from, --all, --orders and --data "
                              "exclude each other"));
    if (parser.isSet(orders)) {
        request.orders = OrderStates::fromWord(parser.value(orders));
        if (!request.orders)
            refuse(QStringLiteral("--orders is new, printed, numbered or reported"));
    }
    request.destinations = destinations.listed(parser);
    request.allDestinations = destinations.all(parser);
    if (parser.isSet(data))
        request.dataFile = QFileInfo(parser.value(data)).absoluteFilePath();
    if (parser.isSet(copies)) {
        // Copies belong to the single print only: one or no destination, not --all, not --orders.
        if (request.destinations.size() > 1 || request.allDestinations || request.orders)
            refuse(QStringLiteral("--copies applies to one destination or waybill only"));
        // Outside 1 to 1000, or not a whole number, the value is refused.
        request.copies = CliDestinations::wholeNumber(parser.value(copies), 1, 1000, "--copies");
    }
    request.noHistory = parser.isSet(noHistory);
    request.force = parser.isSet(force);
    // Exactly one target: both and neither fail alike.
    if (parser.isSet(printer) == parser.isSet(pdf))
        refuse(QStringLiteral("give either --printer or --pdf"));
    request.printer = parser.value(printer);
    if (parser.isSet(pdf))
        request.pdf = QFileInfo(parser.value(pdf)).absoluteFilePath();
    return request;
}

// OUT.pdf becomes OUT-3.pdf for the third job.
QString numberedPdf(const QString &pdf, int job)
{
    const QFileInfo file(pdf);
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(job).arg(file.suffix()));
}

// The preview the program lays out at start-up: zoom 110 on a 96-dpi screen.
PrintJobs::PreviewScale startupPreview(const PrinterMetrics &metrics)
{
    // The horizontal scale comes from the layout; both screen resolutions are 96.
    const Fixed4 screen = Fixed4::fromInt(96);
    return {PreviewLayout::compute(metrics, screen, screen, 110).sx, screen, screen};
}

// Takes the request by value because --all replaces its destination list with every ID of the
// address book.
int print(Request request)
{
    CliSession cli(*request.edition, QStringLiteral("print"));
    Session &session = cli.session();
    cli.prepare();
    cli.reportShown();
    if (request.allDestinations) {
        // A single ID from --all goes the single-print way below, not the batch.
        request.destinations = CliDestinations::allIds(session.stores().address);
        if (request.destinations.isEmpty()) {
            cli.error(QStringLiteral("the address book holds no destination"));
            return 1;
        }
    }
    // Checked before any printer work, so a wrong --data fails early.
    if (!request.dataFile.isEmpty() && !QFileInfo::exists(request.dataFile)) {
        cli.error(QStringLiteral("no such data file: ") + request.dataFile);
        return 1;
    }

    // The printer and paper the window would print on, then the target asked for.
    CurrentPrinter printer;
    // The saved printer settings first, so the target chosen below keeps their paper and options.
    printer.DevModeLoadFromFile(session.folders().printerSettingsFile(), cli.dialogs());
    cli.reportShown();
    // The printer holds a pointer to calibrations, which must live until printing ends; it stays
    // in scope to the end of this function.
    const PrinterCalibrations calibrations = cli.calibrations();
    printer.setCalibrations(&calibrations);
    if (request.pdf.isEmpty()) {
        // False when no installed printer has that name: exit 1 before the style is opened.
        if (!printer.redirectTo(request.printer)) {
            cli.error(QStringLiteral("no printer named '%1' is installed").arg(request.printer));
            return 1;
        }
    } else {
        printer.redirectToPdf(request.pdf);
    }

    // The edition's style and first composition, as at start-up.
    CliWaybill waybill(cli, request.dataFile);
    // The edition's default style in the style folder, whatever --data names.
    const QString styleFile = EditionPresentation::forEdition(session.editionCode()).defaultStyle;
    if (!waybill.open(session.folders().styleFolder() + u'/' + styleFile))
        return 1;
    WaybillComposer &composer = waybill.composer;
    // Without a saved printer settings file the paper comes from the style's header.
    if (!QFileInfo::exists(session.folders().printerSettingsFile()))
        printer.usePaperOf(waybill.style.header().paperSize, waybill.style.header().landscape);

    PrintRequest print;
    print.copies = request.copies;
    print.noHistory = request.noHistory;
    print.checkFirst = true;
    session.styleName = styleFile;
    print.formOffsetX = waybill.style.header().offsetX;
    print.formOffsetY = waybill.style.header().offsetY;
    // The address book is read for destinations or orders, and not for a waybill file or the work
    // folder's waybill.
    print.composition.addressBook = !request.destinations.isEmpty() || request.orders;
    print.composition.selectedSenderId = cli.firstSenderId();
    print.composition.printDate = {QDate::currentDate(), false};

    StyleRenderer renderer;
    PrintJobs jobs(session, renderer, printer, composer, &startupPreview);
    // With one copy the PDF keeps its given name; for more, each job renames the output before it
    // starts, job 1 as OUT-1.pdf.
    if (!request.pdf.isEmpty() && request.copies > 1) {
        jobs.setJobStarting([&request](QPrinter &printer, int job) {
            printer.setOutputFileName(numberedPdf(request.pdf, job));
        });
    }
    // The printer set-up dialog, answered in advance as confirmed.
    cli.dialogs().queueAnswer(true); // the printer set-up, confirmed as it stands
    // Every findings dialog is answered the same way: print anyway with --force, cancel without
    // it.
    cli.dialogs().answerFindingsAlways(request.force ? Dialogs::FindingsAnswer::Action::PrintAnyway
                                                     : Dialogs::FindingsAnswer::Action::Cancel);
    PrintJobs::Result result;
    if (request.orders) {
        OrderBook book(session.stores().members, session.editionCode());
        QList<PrintJobs::OrderLabel> labels;
        // Each label carries its order's own content, in the order the book lists the entries.
        for (const OrderBook::Entry &entry : book.entries({}, request.orders))
            labels.append({entry.destinationId, OrderBook::content(entry)});
        result = jobs.printOrders(print, labels);
    } else if (request.destinations.size() > 1) {
        // The batch prints the destinations the session has checked, so the given IDs are set as
        // checked first.
        session.checkedIds = request.destinations;
        result = jobs.printChecked(print);
    } else {
        // No destination: an empty ID, so the composer uses the data file or the work folder's
        // waybill.
        const QString id = request.destinations.isEmpty()
                               ? QString()
                               : QString::number(request.destinations.first());
        composer.currentData(id, print.composition);
        // A label without destination or with a deleted sender is not sent, as in the window.
        const QString reason = WaybillCheck::refusal(session.editionCode(), session.singleData,
                                                     composer.missingSenderId());
        // A refusal ends with exit 1 before any job starts.
        if (!reason.isEmpty()) {
            cli.error(reason);
            return 1;
        }
        result = jobs.printexecute(print);
    }
    cli.reportShown();
    // Without --force the cancel answer left nothing printed; the findings were already reported
    // above.
    if (!result.findings.isEmpty() && !request.force) {
        cli.error(QStringLiteral("nothing printed: the check found %1 thing(s) to look at "
                                 "(listed above; --force prints anyway)")
                      .arg(result.findings.size()));
        return 1;
    }

    // For several PDF copies the target names the first and last file, for example "out-1.pdf ...
    // out-3.pdf".
    QString target = request.printer;
    if (!request.pdf.isEmpty())
        target = request.copies > 1 ? numberedPdf(request.pdf, 1) + QStringLiteral(" ... ") +
                                          numberedPdf(request.pdf, request.copies)
                                    : request.pdf;
    QTextStream(stdout) << "printed " << result.pages << " page(s) in " << result.jobs
                        << " job(s) on " << target << '\n';
    // The pages and jobs are told first, even for a run that did not complete; exit 1 then
    // follows.
    if (!result.completed)
        return 1;
    // Labels printed but missing from the shipment history also end with exit 1.
    if (result.unrecorded > 0) {
        cli.error(QStringLiteral("%1 label(s) not recorded in the history").arg(result.unrecorded));
        return 1;
    }
    return 0;
}

int run(const QStringList &arguments)
{
    // 1 is the exit code for any failure that parse did not catch.
    return runParsedVerb("print", Usage, Help, arguments, parse, print, 1);
}

} // namespace

// Registered as a drawing verb, so it runs with a GUI application.
ORVANEL_CLI_VERB(print, "print", Usage, run)
